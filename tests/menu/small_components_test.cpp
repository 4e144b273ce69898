#include <gtest/gtest.h>

#include "content/ui/kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "menu/widgets/button_effects.h"
#include "menu/widgets/mode_buttons.h"
#include "menu/widgets/picture_effects.h"
#include "support/test_run.h"

namespace hn {
namespace {

class SmallMenuComponents : public testing::Test {
protected:
  TestRun run;
  kit::Node root = kit::Root(Scenes().CreateObject("UI"));
};

TEST_F(SmallMenuComponents, APressedButtonShrinksEvenWhilePausedAndIsNeverLeftSmall) {
  Object& button = Scenes().CreateObject("Button");
  auto& effect = button.Add<ButtonPressScale>();
  Time().scale = 0;
  const std::function<void()> waysToLetGo[] = {[&] { effect.OnPress(false); }, [&] { effect.OnHover(false); },
                                               [&] { button.SetActive(false); }};
  for (const auto& letGo : waysToLetGo) {
    effect.OnPress(true);
    run.Run(0.2f);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 0.96f);
    letGo();
    run.Run(0.2f);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1);
  }
}

TEST_F(SmallMenuComponents, ClicksArePassedOn) {
  int clicks = 0;
  kit::Node button = kit::BareButton(root, "Button", Vec2(200)).OnClick([&] { ++clicks; });
  button->Add<OnClickExecute>().OnClickAction();
  Object& crate = Scenes().CreateObject("Crate");
  crate.Add<OnClickOverride>().onClick.Subscribe([&] { clicks += 10; });
  crate.Notify(&Component::OnMouseDown);
  EXPECT_EQ(clicks, 11);
}

TEST_F(SmallMenuComponents, ALabelTakesItsLevelsNameAndItsShadowFollows) {
  kit::Node name = kit::Text(kit::Group(kit::Group(root, "7"), "Face"), "");
  name->Add<LevelNameScript>();
  kit::Node shadow = kit::Text(root, "");
  auto& copy = shadow->Add<ShadowScript>();
  copy._text = name;
  copy._myText = shadow;
  run.Frames(2);
  EXPECT_EQ(shadow.Get<Label>().Text(), "Level 7");
}

TEST_F(SmallMenuComponents, OnlyATabletFitsTheWidthAndGetsTallerLists) {
  for (const auto& [window, tablet] : {std::pair(IVec2(1500, 1000), false), {IVec2(1024, 768), true}}) {
    App().display.size = window;
    Scenes().Build([&] {
      root = kit::Root(Scenes().CreateObject("UI"));
      root->Add<iPadUICorrections>()._scrollViewPanels = {kit::Group(root, "List").Size(500, 800)};
    });
    EXPECT_EQ(root.Get<UiRoot>().fit, tablet ? UiRoot::Fit::kWidth : UiRoot::Fit::kHeight);
    EXPECT_EQ(root["List"].Get<Widget>().size, Vec2(500, tablet ? 1100 : 800));
  }
}

TEST_F(SmallMenuComponents, AnAnchoredObjectStandsItsMarginInsideEitherEdge) {
  App().display.size = {1000, 1000};
  auto& camera = Scenes().CreateObject("Camera").Add<Camera>();
  camera.fieldOfView = 90;
  Object& sign = AddModel(Scenes().CreateObject("Room"), "garage_turntable");
  sign.SetPosition({0, 0, 10});
  auto& anchor = sign.Add<AnchorSpriteToScreen>();
  anchor.camera = camera;
  run.Frames(2);
  const float inset = sign.Get<MeshRenderer>()->WorldBounds().Size().x / 2 + anchor.margin;
  EXPECT_NEAR(sign.Position().x, -10 + inset, 0.01f);
  anchor.AnchorToRight();
  EXPECT_NEAR(sign.Position().x, 10 - inset, 0.01f);
}

}  // namespace
}  // namespace hn
