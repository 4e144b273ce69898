#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/image.h"

struct SDL_Window;

namespace hn {

struct WindowOptions {
  std::string title;
  IVec2 size{1280, 720};
  bool fullscreen = false;
  /// Draws to memory, and needs no display.
  bool offscreen = false;
};

/// A window with a current OpenGL ES 3.0 context.
class Window {
public:
  /// Throws `std::runtime_error`, with a line fit for the player, when there is no display or no GL.
  explicit Window(const WindowOptions& options);

  /// In pixels, which on a dense screen are more than the size asked for.
  IVec2 Size() const;
  /// In the units of the system's mouse positions.
  IVec2 SizeInPoints() const;
  float Dpi() const;
  bool IsMinimised() const;
  void Minimise();
  void SetIcon(Image icon);
  void Present();

private:
  std::shared_ptr<void> _video;
  std::shared_ptr<SDL_Window> _window;
  std::shared_ptr<void> _context;
};

}  // namespace hn
