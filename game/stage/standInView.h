// A stage view that a later piece of work builds. Until then the record
// passes through it, it shows its name, and its back arrow leads to its
// parent, so that the stage stays walkable.
#pragma once

#include <string>

#include "stage/stageView.h"

namespace game::stage {

class StandInView : public StageView {
 public:
  StandInView(const Stage& s, std::string label, std::string parentScene)
      : StageView(s), label_(std::move(label)), parent_(std::move(parentScene)) {}

 private:
  void build() override;
  std::string label_, parent_;
};

}  // namespace game::stage
