/*
 * Each turn of the loop pumps events, steps the run by the real time since the last turn and
 * sleeps until the next frame is due. The step gets the drawing as a callback, which does nothing
 * while the window is minimised.
 */
#include "engine/platform/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/platform/event_pump.h"
#include "engine/render/renderer.h"
#include "engine/scene/application.h"

namespace hn {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPausedRedrawMilliseconds = 250;

}  // namespace

void RunMainLoop(Window& window) {
  Application& app = App();
  EventPump events(window);
  Renderer renderer;
  const int minimiser = app.minimiseRequested.Subscribe([&] { window.Minimise(); });
  const auto draw = [&] {
    if (window.IsMinimised()) return;
    renderer.DrawFrame(app.display.size.x, app.display.size.y);
    window.Present();
  };

  Clock::time_point lastFrame = Clock::now(), nextFrame = lastFrame;
  for (events.Pump(); !app.IsQuitting(); events.Pump()) {
    const Clock::time_point now = Clock::now();
    const float seconds = std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
    if (app.IsPaused()) {
      // No time passes, but a resized window is redrawn and pending saves are answered.
      app.Step(0, draw);
      EventPump::WaitForEvent(kPausedRedrawMilliseconds);
      // Restarts the clock, so that the wait is not counted as game time on resuming.
      lastFrame = Clock::now();
      continue;
    }
    app.Step(seconds, draw);
    // At 50 frames a second, frames fall due 20 ms apart. After one of 70 ms the next is due now,
    // and the lost ones are not caught up.
    nextFrame =
        std::max(nextFrame + Clock::duration(std::chrono::seconds(1)) / app.display.targetFrameRate, Clock::now());
    std::this_thread::sleep_until(nextFrame);
  }
  app.minimiseRequested.Unsubscribe(minimiser);
}

}  // namespace hn
