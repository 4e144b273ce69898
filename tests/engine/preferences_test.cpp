/*
 * Writes preferences in one run and reads them in the next from the same folder, then checks that
 * damaged files give no values and are kept under another name.
 */
#include "engine/storage/preferences.h"

#include "support/test_run.h"

namespace hn {
namespace {

TEST(Preferences, SurviveAQuitWithTheirTypes) {
  const TemporaryFolder folder;
  {
    TestRun run({.dataDir = folder.Path()});
    run.app.Get<Preferences>().SetInt("count", -3);
    run.app.Get<Preferences>().SetFloat("zoom", 2);
    run.app.Get<Preferences>().SetString("time", "26.12.2026\n\"10:00\"");
    run.app.Quit();
  }
  TestRun run({.dataDir = folder.Path()});
  const Preferences& preferences = run.app.Get<Preferences>();
  EXPECT_EQ(preferences.GetInt("count"), -3);
  EXPECT_EQ(preferences.GetFloat("zoom"), 2);
  EXPECT_EQ(preferences.GetString("time"), "26.12.2026\n\"10:00\"");
  // "time" holds a string, so asking for an int gives the default.
  EXPECT_EQ(preferences.GetInt("time", 9), 9);
}

TEST(Preferences, ADamagedFileIsSetAside) {
  // In the last case "count" is readable, but the list beside it spoils the whole file.
  for (const std::string damaged : {"", "{\"count\": 4", "[4]", "{\"count\": 4, \"list\": []}"}) {
    TestRun run;
    ReplaceFile(run.app.DataDir() / "preferences.json", damaged);
    EXPECT_FALSE(run.app.Get<Preferences>().HasKey("count"));
    EXPECT_EQ(ReadFile(run.app.DataDir() / "preferences.json.damaged"), damaged);
  }
}

}  // namespace
}  // namespace hn
