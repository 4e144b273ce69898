/*
 * Runs play scripts as text and checks the text they return, showing that a start command can
 * replace a running game with another prepared save.
 */
#include "playtest/script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace hn {
namespace {

using testing::HasSubstr;

TEST(Script, StartLaunchesAnewOnAPreparedSave) {
  ScriptRun script({});
  // Commands may be separated by semicolons, as here, or by line breaks, as below.
  EXPECT_THAT(script.Run("start everything level=Level_1_3; wait 1; look"),
              testing::AllOf(HasSubstr(R"("scene":"1")"), HasSubstr(R"("Level 3")")));
  EXPECT_THAT(script.Run("start midway\nwait 1; look"), HasSubstr(R"("Button_Play")"));
  EXPECT_THAT([&] { script.Run("start nothing"); },
              testing::ThrowsMessage<std::runtime_error>("start nothing: there is no such prepared save"));
  EXPECT_THAT(script.Finish(), testing::IsEmpty());
}

}  // namespace
}  // namespace hn
