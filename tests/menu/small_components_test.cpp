#include <gtest/gtest.h>

#include "content/ui/kit.h"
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

TEST_F(SmallMenuComponents, AClickIsPassedOnToTheButton) {
  int clicks = 0;
  kit::Node button = kit::BareButton(root, "Button", Vec2(200)).OnClick([&] { ++clicks; });
  button->Add<OnClickExecute>().OnClickAction();
  EXPECT_EQ(clicks, 1);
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

}  // namespace
}  // namespace hn
