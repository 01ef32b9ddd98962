// The desktop's alerts and device.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/services.h"

namespace desktop {

struct Box {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// Where the in-window alert lays its parts (content units): a title row when
// there is a title, the message block of the given height (kept to what the
// screen holds), then the buttons.
struct ModalLayout {
  Box panel, title, message;
  Box buttons[2];
  int buttonCount = 0;
};
inline constexpr float kModalWidth = 400, kModalPadding = 16;
inline constexpr float kModalMessageWidth = kModalWidth - 2 * kModalPadding;
inline constexpr float kModalTitleSize = 15, kModalMessageSize = 12, kModalButtonSize = 13;
ModalLayout modalLayout(size_t buttonCount, float messageHeight, bool titled);
// The button (1 or 2) under the point, or 0.
int modalHit(const ModalLayout& layout, float x, float y);

// The game's alerts, drawn inside the window with the game's own font (a
// desktop's native dialog may have no Japanese glyphs, and it stops the
// loop), answered by a click on a button, Enter (the first button) or Escape
// (dismissed, as the back key dismisses a phone's). The answer comes from the
// window loop, never from inside show(), so the caller finishes what it was
// doing first; the loop draws an alert in the pass in which it opens.
class SdlAlerts : public eng::Alerts {
 public:
  void show(eng::AlertRequest req) override;
  bool isOpen() const override { return !queue_.empty(); }
  // The alert shown: the oldest one open.
  const eng::AlertRequest* current() const { return queue_.empty() ? nullptr : &queue_.front(); }
  // Answers it with a button, or nothing for a dismissal; the next one shows.
  void answer(std::optional<int> button);

 private:
  std::deque<eng::AlertRequest> queue_;
};

class SdlDevice : public eng::Device {
 public:
  SdlDevice(std::string root) { assetRoot = std::move(root); }
  void setIdleTimer(bool on) override;
};

}  // namespace desktop
