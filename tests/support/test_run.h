#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/assets.h"
#include "engine/scene/application.h"
#include "engine/storage/files.h"

namespace hn {

/// A file below tests/.
inline std::filesystem::path FixturePath(std::string_view name) { return assets::Root() / "fixtures" / name; }

/// An empty run with no window and a data folder of its own. The test fails if game code throws in it.
class TestRun {
  TemporaryFolder _folder;

public:
  static constexpr float kFrame = 1 / 60.0f;

  explicit TestRun(RunOptions options = {}) : app(WithDefaults(std::move(options))) {}
  ~TestRun() { EXPECT_EQ(app.Faults(), std::vector<std::string>()); }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) app.Step(kFrame);
  }

  /// Real seconds.
  void Run(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

  Application app;

private:
  RunOptions WithDefaults(RunOptions options) const {
    if (options.dataDir.empty()) options.dataDir = _folder.Path() / "data";
    if (options.culture.empty()) options.culture = "en_US";
    return options;
  }
};

}  // namespace hn
