// A stage's first view while the stage itself is not built yet: it keeps the
// record going (read from the file, marked in progress, written on exit) and
// shows a labelled picture. The player leaves it by the menu.
#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"

namespace game {

class StandInFirstView : public eng::View {
 public:
  StandInFirstView(std::string file, std::string label, std::function<void(eng::Json&)> mark)
      : file_(std::move(file)), label_(std::move(label)), mark_(std::move(mark)) {}
  void create(const eng::SceneParams& p) override;
  void exit() override;
  void quit() override { exit(); }  // leaving only writes the record
  eng::Record record;

 private:
  std::string file_, label_;
  std::function<void(eng::Json&)> mark_;
};

}  // namespace game
