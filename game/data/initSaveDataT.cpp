/*
 * Builds each default record from its field table and hands it to birdBox under the save file's
 * name. init() goes through antiqueInit() and tavernInit(), which can also reset one stage alone.
 */
#include "data/initSaveDataT.h"

#include "data/recordFields.h"
#include "lib/birdBox.h"

namespace game::initSaveDataT {

// The defaults are the tables' (data/recordFields.cpp), where each field's
// values stand beside its default.
eng::Json antiqueDefaults() { return recordFields::defaults(recordFields::antique()); }

eng::Json tavernDefaults() { return recordFields::defaults(recordFields::tavern()); }

eng::Json concreateDefaults() { return recordFields::defaults(recordFields::concreate()); }

eng::Json gameSelectDefaults() { return recordFields::defaults(recordFields::gameSelect()); }

// An empty object, not null: checkSaveFile() treats a file holding anything but an object as
// damaged.
eng::Json firstAccessDefaults() { return eng::Json::object(); }

void init() {
  birdBox::setFile("isFirstAccess", firstAccessDefaults());
  birdBox::setFile("gameSelect", gameSelectDefaults());
  antiqueInit();
  tavernInit();
}

void antiqueInit() { birdBox::setFile("antiqueData", antiqueDefaults()); }

void tavernInit() { birdBox::setFile("tavernData", tavernDefaults()); }

}  // namespace game::initSaveDataT
