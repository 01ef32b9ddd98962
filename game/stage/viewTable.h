// One table per stage of its views: the name each is registered by and the
// function that makes it. The stage registers its views from it, its views
// name the views they lead to through it, and the tests check every name
// against it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene.h"

namespace game::stage {

struct ViewEntry {
  const char* view;  // "Antique_Bag"
  std::unique_ptr<eng::View> (*make)();
};

class ViewTable {
 public:
  ViewTable(std::string prefix, std::vector<ViewEntry> views);
  // The scene name of one of the table's views ("Antique_Bag" ->
  // "scene.antique.Antique_Bag"); a view that the table lacks is a misspelt
  // name, logged as a warning.
  std::string scene(const std::string& view) const;
  bool has(const std::string& view) const;
  // Registers every view with the current engine.
  void registerAll() const;
  const std::string& prefix() const { return prefix_; }
  const std::vector<ViewEntry>& views() const { return views_; }

 private:
  std::string prefix_;
  std::vector<ViewEntry> views_;
};

}  // namespace game::stage
