// The game headless over the built asset tree, for the tests that look at its
// pictures as the views and pages lay them out: the engine, and the save files
// a seeded run starts from.
#pragma once

#include <memory>
#include <string>

#include "data/initSaveDataT.h"
#include "engine/engine.h"
#include "game/asset_tree.h"

namespace assettree {

inline std::unique_ptr<eng::Engine> engineOnAssets() {
  eng::Services svc;
  auto device = std::make_unique<eng::Device>();
  device->assetRoot = assetDir().string();
  svc.device = std::move(device);
  return std::make_unique<eng::Engine>(std::move(svc));
}

// Every save file as the first launch writes it, and `record` as the stage's.
inline void writeSaves(eng::Engine& e, const std::string& stageFile, const eng::Json& record) {
  e.files().write("isFirstAccess", "{}");
  e.files().write("gameSelect", game::initSaveDataT::gameSelectDefaults().dump());
  e.files().write("antiqueData", game::initSaveDataT::antiqueDefaults().dump());
  e.files().write("tavernData", game::initSaveDataT::tavernDefaults().dump());
  e.files().write("concreateData", game::initSaveDataT::concreateDefaults().dump());
  e.files().write(stageFile, record.dump());
}

}  // namespace assettree
