/*
 * Turns the command line into a window, an application and a running game, and reports a thrown
 * std::exception as one line on stderr with exit status 1.
 */
#include <cstdio>
#include <random>

#include "app/game.h"
#include "app/options.h"
#include "engine/audio/mixer.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/platform/heap.h"
#include "engine/platform/main_loop.h"
#include "engine/scene/application.h"

namespace hn {
namespace {

// The window must come before the application, which takes its size and dpi from it. As the local
// declared first, it is also destroyed last.
void Play(const LaunchOptions& options) {
  if (options.developer) log::SetLevel(log::Level::Info);
  Window window({.title = "Hollinar", .size = options.window, .fullscreen = options.fullscreen});
  window.SetIcon(Image::LoadPng(assets::Path("art/icon.png")));

  Application app({.dataDir = options.dataDir,
                   .seed = std::random_device()(),
                   .display = {.size = window.Size(), .dpi = window.Dpi()},
                   .developer = options.developer});
  if (auto mixer = Mixer::OpenDevice()) {
    app.Provide<Mixer>(std::move(mixer));
  } else {
    log::Warn("There is no sound device; the game is silent");
  }
  SetUpGame(app, options.cloudDir);
  app.scenes.Load(kStartScene);
  RunMainLoop(window);
}

}  // namespace
}  // namespace hn

int main(int argc, char** argv) try {
  hn::TuneHeap();
  const auto parsed = hn::ParseOptions(argc, argv);
  // An int means that parsing has already printed its text and the game must not start: 0 after
  // help, 2 after a bad option.
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  hn::Play(std::get<hn::LaunchOptions>(parsed));
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "hollinar: %s\n", error.what());
  return 1;
}
