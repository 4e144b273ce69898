/*
 * Opens an SDL window with an OpenGL ES context and wraps the calls on it. Video, window and
 * context are each held by a shared_ptr with SDL's matching release call, so a constructor that
 * throws halfway undoes what it had done. The members are destroyed in reverse order: context,
 * window, video.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
// Once the GL driver is unloaded, whatever its globals still held would be counted as leaked.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace hn {
namespace {

constexpr IVec2 kSmallestSize{480, 320};

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

std::shared_ptr<void> StartVideo(bool offscreen) {
  // Left to itself, SDL falls back to a driver that shows nothing.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : "x11,wayland,kmsdrm",
                          offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
  // With a window, SDL turns an interrupt or termination signal into a quit event; offscreen it
  // leaves them alone.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  // Keeps SDL from also reporting touches as mouse events and the reverse, which EventPump would
  // pass on twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  // The pointer is null, yet its deleter still runs when the last copy goes, and shuts video down
  // again.
  return {nullptr, [](void*) { SDL_QuitSubSystem(SDL_INIT_VIDEO); }};
}

}  // namespace

Window::Window(const WindowOptions& options) : _video(StartVideo(options.offscreen)) {
  // These must be set before the window is made, since SDL chooses its pixel format from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.size.x, options.size.y, flags);
  if (!window) Fail("Cannot open a window with OpenGL ES 3.0");
  _window.reset(window, SDL_DestroyWindow);
  if (!options.offscreen) SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);

  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) Fail("OpenGL ES 3.0 is not available");
  _context.reset(context, SDL_GL_DeleteContext);
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
}

IVec2 Window::Size() const {
  IVec2 size;
  SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

// At least 1 each way, as EventPump divides by it.
IVec2 Window::SizeInPoints() const {
  IVec2 size;
  SDL_GetWindowSize(_window.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

// Stays 0 when SDL cannot tell.
float Window::Dpi() const {
  float dpi = 0;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), &dpi, nullptr, nullptr);
  return dpi;
}

bool Window::IsMinimised() const { return SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED; }

void Window::Minimise() { SDL_MinimizeWindow(_window.get()); }

void Window::SetIcon(Image icon) {
  // The surface only borrows the icon's pixels; SDL keeps a copy of its own, so both may go
  // afterwards.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(_window.get(), surface);
  SDL_FreeSurface(surface);
}

void Window::Present() { SDL_GL_SwapWindow(_window.get()); }

}  // namespace hn
