/*
 * Joins the prefix to a view's name in the same way for registering and for lookup, so both sides
 * agree on the scene name.
 */
#include "stage/viewTable.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"

namespace game::stage {

ViewTable::ViewTable(std::string prefix, std::vector<ViewEntry> views)
    : prefix_(std::move(prefix)), views_(std::move(views)) {}

bool ViewTable::has(const std::string& view) const {
  return std::any_of(views_.begin(), views_.end(), [&](const ViewEntry& e) { return view == e.view; });
}

std::string ViewTable::scene(const std::string& view) const {
  // A missing name does not stop the call: the joined name is still returned after the warning.
  if (!has(view)) eng::warn() << "stage: no view named \"" << prefix_ << view << "\" in the stage's table";
  return prefix_ + view;
}

void ViewTable::registerAll() const {
  auto& scenes = eng::E().scenes;
  for (const ViewEntry& e : views_) scenes.registerView(prefix_ + e.view, e.make);
}

}  // namespace game::stage
