#include "desktop/platform.h"

#include <SDL.h>

#include <vector>

#include "engine/engine.h"
#include "engine/log.h"

namespace desktop {

ModalLayout modalLayout(size_t buttonCount) {
  ModalLayout m;
  const float w = 320, h = 180;
  m.panel = {(eng::kContentW - w) / 2, (eng::kContentH - h) / 2, w, h};
  m.title = {m.panel.x + 14, m.panel.y + 12, w - 28, 22};
  m.message = {m.panel.x + 14, m.panel.y + 42, w - 28, 86};
  m.buttonCount = static_cast<int>(std::min<size_t>(buttonCount, 2));
  const float bw = 136, bh = 32, by = m.panel.y + h - bh - 12;
  if (m.buttonCount == 1) {
    m.buttons[0] = {m.panel.x + (w - bw) / 2, by, bw, bh};
  } else if (m.buttonCount == 2) {
    m.buttons[0] = {m.panel.x + 16, by, bw, bh};
    m.buttons[1] = {m.panel.x + w - 16 - bw, by, bw, bh};
  }
  return m;
}

int modalHit(const ModalLayout& layout, float x, float y) {
  for (int i = 0; i < layout.buttonCount; ++i)
    if (layout.buttons[i].contains(x, y)) return i + 1;
  return 0;
}

void SdlAlerts::show(eng::AlertRequest req) { queue_.push_back(std::move(req)); }

void SdlAlerts::pump(SDL_Window* parent) {
  while (!queue_.empty() && !inWindow_) {
    if (!native) {
      inWindow_ = true;
      return;
    }
    const eng::AlertRequest& req = queue_.front();
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (size_t i = 0; i < req.buttons.size() && i < 2; ++i) {
      Uint32 flags = i == 0 ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
      buttons.push_back({flags, static_cast<int>(i) + 1, req.buttons[i].c_str()});
    }
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    data.window = parent;
    data.title = req.title.c_str();
    data.message = req.message.c_str();
    data.numbuttons = static_cast<int>(buttons.size());
    data.buttons = buttons.data();
    int id = -1;
    if (SDL_ShowMessageBox(&data, &id) != 0) {
      eng::warn() << "alerts: no native dialog (" << SDL_GetError() << "), drawing alerts in the window";
      native = false;
      continue;
    }
    eng::AlertRequest done = std::move(queue_.front());
    queue_.pop_front();
    if (done.callback) done.callback(id >= 1 ? std::optional<int>(id) : std::nullopt);
  }
}

void SdlAlerts::answer(std::optional<int> button) {
  if (!inWindow_ || queue_.empty()) return;
  eng::AlertRequest done = std::move(queue_.front());
  queue_.pop_front();
  inWindow_ = false;
  if (done.callback) done.callback(button);
}

void SdlAlerts::tap(float x, float y) {
  const eng::AlertRequest* a = inWindow();
  if (!a) return;
  int hit = modalHit(modalLayout(a->buttons.size()), x, y);
  if (hit) answer(hit);
}

void SdlLinks::openExternally(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) eng::warn() << "links: cannot open " << url << " (" << SDL_GetError() << ")";
}

void SdlDevice::setIdleTimer(bool on) {
  eng::Device::setIdleTimer(on);
  if (keepScreenOn)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

}  // namespace desktop
