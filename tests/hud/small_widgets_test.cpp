/*
 * Runs two small HUD helpers and the sprite lookup inside a TestRun, and reads their effect from
 * object state and from captured log lines. The capture has to exist before the calls whose
 * messages are counted.
 */
#include "engine/core/log.h"
#include "hud/debug/forward_button.h"
#include "hud/ui_sprites.h"
#include "hud/widgets/flash_object.h"
#include "support/test_run.h"

namespace hn {
namespace {

TEST(SmallWidgets, AFlashingObjectKeepsItsBeatAndAPressIsLogged) {
  TestRun run;
  const log::Capture log;
  Object& lamp = Scenes().CreateObject("Lamp");
  Scenes().CreateObject("Flasher").Add<FlashObject>()._go = lamp;
  // A quarter second of lead puts the checks at 0.25, 0.75 and 1.25 seconds, in the middle of
  // half-second beats, so a frame more or less cannot flip the result.
  run.Run(0.25f);
  for (const bool shown : {true, false, true}) {
    EXPECT_EQ(lamp.IsActive(), shown);
    run.Run(0.5f);
  }

  lamp.SetLocalPosition({3, -4, 0});
  auto& logger = lamp.Add<ForwardButton>();
  logger.OnPress(true);
  logger.OnPress(false);
  EXPECT_EQ(log.Count("This - position = 3,-4"), 2);
  EXPECT_EQ(log.Count("Pressed - position = "), 2);
}

TEST(SmallWidgets, TheFirstSpriteOfAnIdWinsOnceTheLibraryIsRegistered) {
  TestRun run;
  const log::Capture log;
  const Picture first = Picture::File("first.png");
  EXPECT_EQ(UISprites::Get("a"), Picture());
  EXPECT_EQ(log.Count("UISprites not initialized!"), 1);

  const auto library = std::make_shared<UISpriteLibrary>();
  library->sprites = {{"", first}, {"a", first}, {"a", Picture::Icon("lock")}};
  UISprites::Init(library);
  EXPECT_EQ(UISprites::Get("a"), first);
  EXPECT_EQ(UISprites::Get(""), Picture());
}

}  // namespace
}  // namespace hn
