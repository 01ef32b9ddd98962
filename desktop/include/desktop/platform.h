// The desktop's alerts, links and device.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/services.h"

struct SDL_Window;

namespace desktop {

struct Box {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// Where the in-window alert lays its parts (content units).
struct ModalLayout {
  Box panel, title, message;
  Box buttons[2];
  int buttonCount = 0;
};
ModalLayout modalLayout(size_t buttonCount);
// The button (1 or 2) under the point, or 0.
int modalHit(const ModalLayout& layout, float x, float y);

// Alerts as native dialogs; where none can be shown (no display, no dialog
// support), drawn inside the window. The answer comes from the window loop,
// never from inside show(), so the caller finishes what it was doing first.
class SdlAlerts : public eng::Alerts {
 public:
  void show(eng::AlertRequest req) override;
  bool isOpen() const override { return !queue_.empty(); }

  // Shows what is waiting: native dialogs are answered here (they block);
  // otherwise the oldest alert becomes the in-window one.
  void pump(SDL_Window* parent);
  // The alert drawn in the window, if any.
  const eng::AlertRequest* inWindow() const { return inWindow_ && !queue_.empty() ? &queue_.front() : nullptr; }
  // Answers the in-window alert (a button, or nothing for a dismissal).
  void answer(std::optional<int> button);
  // A tap on the in-window alert (content units); the alert takes every tap.
  void tap(float x, float y);

  bool native = true;  // try native dialogs first

 private:
  std::deque<eng::AlertRequest> queue_;
  bool inWindow_ = false;
};

class SdlLinks : public eng::Links {
 protected:
  void openExternally(const std::string& url) override;
};

class SdlDevice : public eng::Device {
 public:
  SdlDevice(std::string root) { assetRoot = std::move(root); }
  void setIdleTimer(bool on) override;
};

}  // namespace desktop
