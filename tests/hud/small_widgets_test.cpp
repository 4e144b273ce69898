#include "engine/core/log.h"
#include "hud/ui_sprites.h"
#include "support/test_run.h"

namespace hn {
namespace {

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
