#pragma once

#include <gmock/gmock.h>

#include "playtest/screen.h"
#include "playtest/script.h"

namespace hn {

/// The whole game, played as a player would. The test fails if game code throws in it.
class PlayTest : public testing::Test {
protected:
  explicit PlayTest(DriverOptions options = {}) : driver(std::move(options)) {}

  void TearDown() override {
    driver.Quit();
    EXPECT_THAT(driver.Faults(), testing::IsEmpty());
  }

  void Play(std::string_view script) { RunScript(driver, script); }

  Driver driver;
};

}  // namespace hn
