/*
 * Works out where a modal's panel, title, message and at most two buttons go, finds the button
 * under a point, and keeps alert requests in a queue answered from the front. Button numbers start
 * at 1 in both places: modalHit gives 0 for a miss, and answer ignores a number the front request
 * has no button for.
 */
#include "desktop/platform.h"

#include <SDL.h>

#include <algorithm>

#include "engine/engine.h"

namespace desktop {

ModalLayout modalLayout(size_t buttonCount, float messageHeight, bool titled) {
  constexpr float kTitleH = 22, kGap = 10, kButtonH = 32, kMargin = 6, kMinMessage = 20;
  const float fixed = kModalPadding + (titled ? kTitleH + kGap : 0) + kGap + kButtonH + kModalPadding;
  // The message gives way, not the buttons, so the panel keeps kMargin above and below. clamp
  // needs the upper limit to be no less than kMinMessage.
  const float message = std::clamp(messageHeight, kMinMessage, eng::kContentH - 2 * kMargin - fixed);
  const float w = kModalWidth, h = fixed + message;
  ModalLayout m;
  m.panel = {(eng::kContentW - w) / 2, (eng::kContentH - h) / 2, w, h};
  float y = m.panel.y + kModalPadding;
  if (titled) {
    m.title = {m.panel.x + kModalPadding, y, kModalMessageWidth, kTitleH};
    y += kTitleH + kGap;
  }
  m.message = {m.panel.x + kModalPadding, y, kModalMessageWidth, message};
  y += message + kGap;
  m.buttonCount = static_cast<int>(std::min<size_t>(buttonCount, 2));
  const float bw = (kModalMessageWidth - kGap) / 2;
  if (m.buttonCount == 1) {
    m.buttons[0] = {m.panel.x + (w - bw) / 2, y, bw, kButtonH};
  } else if (m.buttonCount == 2) {
    m.buttons[0] = {m.panel.x + kModalPadding, y, bw, kButtonH};
    m.buttons[1] = {m.panel.x + w - kModalPadding - bw, y, bw, kButtonH};
  }
  return m;
}

int modalHit(const ModalLayout& layout, float x, float y) {
  for (int i = 0; i < layout.buttonCount; ++i)
    if (layout.buttons[i].contains(x, y)) return i + 1;
  return 0;
}

void SdlAlerts::show(eng::AlertRequest req) { queue_.push_back(std::move(req)); }

void SdlAlerts::answer(std::optional<int> button) {
  if (queue_.empty()) return;
  if (button && (*button < 1 || static_cast<size_t>(*button) > queue_.front().buttons.size())) return;
  // Taken off the queue before the callback runs, so a callback that shows or answers another
  // alert does not meet this one again.
  eng::AlertRequest done = std::move(queue_.front());
  queue_.pop_front();
  if (done.callback) done.callback(button);
}

void SdlDevice::setIdleTimer(bool on) {
  eng::Device::setIdleTimer(on);
  if (keepScreenOn)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

}  // namespace desktop
