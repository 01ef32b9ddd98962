// One antique view reached as a player would: the shop entered with a record,
// then walked from the first view zone by zone.
#pragma once

#include <string>
#include <utility>

#include "antique_support.h"

namespace antiquetest {

class Room {
 public:
  Room(const eng::Json& record, std::initializer_list<std::pair<const char*, const char*>> way) : s(record) {
    s.enter();
    s.walk(way);
    s.heard();
  }
  Shop s;

  // Selects a slot on the panel; its clicks are not the view's.
  void select(int slot) {
    s.select(slot);
    s.heard();
  }
  bool tap(const std::string& name) { return s.h.tapName(name); }
  // A single tap on the close-up, once it listens.
  void dismissCloseUp() {
    s.h.advance(400);
    ASSERT_TRUE(s.h.tapName("closeUp"));
  }
};

}  // namespace antiquetest
