/*
 * Opens an OpenGL window through SDL and carries events from it to the engine and the cursor state
 * back. Open has to succeed before PumpEvents and Present can be used, since both work on window_.
 * Each frame PumpEvents refreshes the sizes, runs every SDL event through translator_, queues the
 * input and turns the window signals into engine calls; ApplyCursor later reads the cursor state
 * the game has set. RefreshSizes is the one place that updates the drawable size and the
 * translator's scale, so the two stay in step.
 */
#include "engine/window/Window.h"

#include <epoxy/gl.h>

#include <cstdlib>
#include <string>

#include "engine/input/InputModule.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {
// SDL falls back to drawing off screen when it finds no display; that counts
// as a display only when the user asked for that driver by name.
bool RealDisplay(std::string& why) {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver != nullptr ? driver : "";
  const bool chosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
  if ((name == "offscreen" || name == "dummy") && !chosen) {
    why = "no display (only SDL's " + name + " video driver started)";
    return false;
  }
  return true;
}
}  // namespace

Window::~Window() {
  // Reverse order of creation: the context belongs to the window, and the window to the video
  // subsystem. Each step has its own test because Open can return false after any of them.
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::DisplayAvailable() {
  // Without a display server to talk to, and no video driver asked for,
  // there is nothing to probe (SDL's probe would only complain).
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as not set.
    return value != nullptr && *value != '\0';
  };
  if (!set("SDL_VIDEODRIVER") && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) return false;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  std::string why;
  // Has to be asked while the video subsystem is still up. SDL counts the starts of a subsystem,
  // so the matching quit below does not close the video of a window that is already open.
  const bool any = RealDisplay(why) && SDL_GetNumVideoDisplays() > 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return any;
}

bool Window::Open(const WindowSettings& settings, std::string& error) {
  // Touches stay touches: SDL makes no mouse events of them that we would
  // have to tell apart (they are dropped anyway), nor touches of the mouse.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return false;
  }
  // Noted before the driver check, so that the destructor shuts the video down even when Open
  // fails on the next line.
  sdlStarted_ = true;
  if (!RealDisplay(error)) return false;
  // SDL reads these attributes when the window and its context are created; set later they would
  // have no effect on them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  // The first round asks for the configured multisampling, the second goes without, for displays
  // that offer no such format. With multisamples 0 both rounds ask for the same plain window.
  for (int attempt = 0; attempt < 2 && window_ == nullptr; ++attempt) {
    const bool msaa = attempt == 0 && settings.multisamples > 0;
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, msaa ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, msaa ? settings.multisamples : 0);
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (window_ == nullptr) continue;
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
      // The pixel format is fixed with the window, so a window without a context is given up and
      // the next round starts from a new one.
      SDL_DestroyWindow(window_);
      window_ = nullptr;
    }
  }
  if (window_ == nullptr) {
    error = std::string("cannot open an OpenGL 3.3 window: ") + SDL_GetError();
    return false;
  }
  SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
  if (settings.multisamples > 0) glEnable(GL_MULTISAMPLE);
  RefreshSizes();
  return true;
}

void Window::RefreshSizes() {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
  translator_.SetSizes(w, h, drawableWidth_, drawableHeight_);
}

void Window::PumpEvents(Engine& engine) {
  // Done before the events are read, so that mouse and touch positions are scaled with the present
  // sizes. A 1280x720 window on a display of scale 2 has a drawable of 2560x1440.
  RefreshSizes();
  if (ScreenState* screen = engine.GetModule<ScreenState>()) {
    screen->SetSize(drawableWidth_, drawableHeight_);
  }
  InputModule* input = engine.GetModule<InputModule>();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    const TranslatedEvent t = translator_.Translate(e);
    // Without an input module the events are still polled and translated, because quit, focus and
    // size signals must go through.
    if (input != nullptr) {
      for (const InputEvent& ev : t.input) input->Queue(ev);
    }
    switch (t.signal) {
      case WindowSignal::Quit: engine.Quit(); break;
      case WindowSignal::FocusGained: engine.SendApplicationFocus(true); break;
      case WindowSignal::FocusLost: engine.SendApplicationFocus(false); break;
      case WindowSignal::Minimized: engine.SendApplicationPause(true); break;
      case WindowSignal::Restored: engine.SendApplicationPause(false); break;
      case WindowSignal::Resized:
        RefreshSizes();
        if (ScreenState* screen = engine.GetModule<ScreenState>()) {
          screen->SetSize(drawableWidth_, drawableHeight_);
        }
        break;
      case WindowSignal::None: break;
    }
  }
}

void Window::ApplyCursor(Engine& engine) {
  InputModule* input = engine.GetModule<InputModule>();
  if (input == nullptr || window_ == nullptr) return;
  const bool locked = input->CursorLock() == CursorLockMode::Locked;
  // SDL's mode is switched only on a change; the translator's flag serves as the memory of the
  // last state set.
  if (locked != translator_.RelativeMode()) {
    SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
    translator_.SetRelativeMode(locked);
  }
  SDL_SetWindowGrab(window_, input->CursorLock() == CursorLockMode::Confined ? SDL_TRUE
                                                                              : SDL_FALSE);
  SDL_ShowCursor(input->CursorVisible() && !locked ? SDL_ENABLE : SDL_DISABLE);
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
