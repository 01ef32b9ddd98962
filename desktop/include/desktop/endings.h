// What can end the window from outside the game: the window destroyed by
// another program, the display going away (the X server ends, an SSH -X link
// drops) and the terminal hanging up (SIGHUP). Each is taken as a close: the
// loop sees it, the shown view keeps its record, the app ends with one line
// and success. Without them X would end the process at the first request on
// the lost window, and a hang-up would end it before anything was saved.
#pragma once

struct SDL_Window;
union SDL_Event;

namespace desktop {

enum class Ending { NotYet, WindowDestroyed, DisplayLost, HungUp };

// Watches this window (and the display it is on, when that is X11) from now
// on, and the hang-up signal; forgets what an earlier window saw. SDL's video
// must be up: the hang-up rides on its handling of SIGTERM.
void watchEndings(SDL_Window* window);
// Hands over an SDL_SYSWMEVENT (the only way X says a window was destroyed).
void noteSystemEvent(const SDL_Event& ev);
// The first ending seen since watchEndings.
Ending ending();
// Whether SDL may still take the window down: not once it or its display is
// gone (SDL would wait for the window to hide, or talk to nobody).
bool windowUsable();
// The one line the app ends with.
const char* endingLine(Ending e);

}  // namespace desktop
