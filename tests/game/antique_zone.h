// Whether a tap zone takes touches, where a picture may share its name.
#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"

namespace antiquetest {

inline bool zoneOn(const eng::Obj& root, const std::string& name) {
  bool on = false;
  std::function<void(const eng::Obj&)> walk = [&](const eng::Obj& o) {
    if (o->removed()) return;
    if (o->name == name && o->kind == eng::Kind::Button && o->visibleInTree() && o->takesInput()) on = true;
    for (const auto& c : o->children()) walk(c);
  };
  walk(root);
  return on;
}

}  // namespace antiquetest
