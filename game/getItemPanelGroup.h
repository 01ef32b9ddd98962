// The item panel: the strip of carried items that slides up from the bottom,
// and the contract with the current stage's item viewer.
//
// Slots are counted from 1, as in the stage records; slot s is element s - 1
// of the record's `item` array.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace game {

struct ItemEntry {
  int frameNum = 1;  // place on the strip, from 1
  std::string img;   // small picture
};

struct ItemList {
  std::vector<ItemEntry> entries;  // entries[s - 1] is slot s
  bool debugMode = false;
};

struct PanelStyle {
  std::string backImg, frameImg;
  float w = 0;  // extra width of the background
};

// A stage's item viewer: one page opener per slot (viewItem[s - 1]).
struct ItemViewer {
  virtual ~ItemViewer() = default;
  std::vector<std::function<void()>> viewItem;
};

// A viewer module: called by the panel's `new` with the item list, the record
// (whose `item` array the viewer reads and writes) and the panel strip.
using ItemViewerModule =
    std::function<std::unique_ptr<ItemViewer>(const ItemList&, const eng::Record&, const eng::Obj& strip)>;

// The viewer text of item pages goes out at once, even mid-fade.
void itemTextOut();

// Viewer modules by name ("pi.pickUpItemViewer_Antique", ...).
void registerItemViewer(const std::string& name, ItemViewerModule module);

class ItemPanel {
 public:
  // Builds a new, closed display; the record's `item` array is the one the
  // panel shows. size "big" gives the wide strip. A display still standing
  // from before is removed first.
  eng::Obj newPanel(const PanelStyle& style, const ItemList& list, const eng::Record& record,
                    const std::string& size = "");
  // Opens (or refreshes) the strip with the carried items, read from the
  // record's `item` array; preselect 0 = none.
  void view(int preselect = 0);
  void hide();
  int getSelectItem() const { return selectItemNum_; }
  void deletePanel();

  eng::Obj itemButton;  // the panel button of the current display
  bool isOpen() const { return open_; }
  eng::Obj group() const { return group_; }
  eng::Obj strip() const { return strip_; }
  // itemButtons()[s - 1] is the button of slot s.
  const std::vector<eng::Obj>& itemButtons() const { return items_; }
  eng::Obj frame() const { return frame_; }
  // Where slot s sits on the strip (x of its centre, strip coordinates).
  float itemX(int slot) const;
  // Whether a tap on slot s opens its page (it is the selection).
  bool hit(int slot) const;
  const ItemViewer* viewer() const { return viewer_.get(); }

 private:
  void onItemRelease(int slot);
  void openPage(int slot);
  void parkFrame();
  void slideTo(float y);
  bool validSlot(int slot) const { return slot >= 1 && slot <= entryCount_; }

  bool open_ = false;
  bool firstOpen_ = false;
  int entryCount_ = 0;
  int selectItemNum_ = 0;
  eng::Record record_;
  std::vector<float> itemX_;
  std::vector<int> hit_;
  eng::Obj group_, strip_, frame_;
  std::vector<eng::Obj> items_;
  eng::Handle slide_;
  std::unique_ptr<ItemViewer> viewer_;
  std::vector<std::string> loadedViewers_;  // modules loaded in this run
};

// The strip's layout: the x of each entry's centre, in list order, for a strip
// of the given width (the places 1..n spread evenly).
std::vector<float> itemPlaces(const ItemList& list, float stripWidth);

}  // namespace game
