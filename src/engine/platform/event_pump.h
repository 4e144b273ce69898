#pragma once

#include "engine/platform/window.h"

union SDL_Event;

namespace hn {

/// Turns the system's events into the current run's input, pause and quit. All gamepads act as one.
class EventPump {
public:
  explicit EventPump(const Window& window);
  ~EventPump();
  EventPump(const EventPump&) = delete;
  EventPump& operator=(const EventPump&) = delete;

  void Pump();
  /// Sleeps until an event comes or the time is up.
  static void WaitForEvent(int milliseconds);

private:
  void Translate(const SDL_Event& event);
  Vec2 PixelAt(float shareX, float shareFromTop) const;

  const Window& _window;
  int _gamepads = 0;
};

}  // namespace hn
