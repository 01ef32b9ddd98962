#include "setAlert.h"

namespace game {

void setAlert(const eng::Json&) {}

}  // namespace game
