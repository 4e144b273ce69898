/*
 * Runs small menu widgets in a bare scene for a few frames and checks the text they show.
 */
#include <gtest/gtest.h>

#include "content/ui/kit.h"
#include "menu/widgets/mode_buttons.h"
#include "menu/widgets/picture_effects.h"
#include "support/test_run.h"

namespace hn {
namespace {

class SmallMenuComponents : public testing::Test {
protected:
  TestRun run;
  // Declared after run, because members are built in order and Scenes() is used here.
  kit::Node root = kit::Root(Scenes().CreateObject("UI"));
};

TEST_F(SmallMenuComponents, ALabelTakesItsLevelsNameAndItsShadowFollows) {
  kit::Node name = kit::Text(kit::Group(kit::Group(root, "7"), "Face"), "");
  name->Add<LevelNameScript>();
  kit::Node shadow = kit::Text(root, "");
  auto& copy = shadow->Add<ShadowScript>();
  copy._text = name;
  copy._myText = shadow;
  run.Frames(2);
  // The 7 comes from the name of the label's grandparent.
  EXPECT_EQ(shadow.Get<Label>().Text(), "Level 7");
}

}  // namespace
}  // namespace hn
