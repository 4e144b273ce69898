/*
 * Checks how the player's state gets to disk and back, on a first launch, after damage and when a
 * save is cut short. Three files take part: the preferred save, a legacy copy one folder up, and a
 * backup beside the preferred one. A load takes the first of them, in that order, that can be
 * read, and files that cannot are set aside under a name ending in .broken_ and more. Some tests
 * replace the Disk service to stop the writing half way or to suppress it. The last test leaves
 * the files out and feeds altered bytes straight to the reader.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <fstream>

#include "engine/storage/preferences.h"
#include "player/player_data_manager.h"
#include "player/sample_saves.h"
#include "player/save/nrbf.h"
#include "player/save/save_validation.h"

namespace hn {
namespace {

namespace fs = std::filesystem;

class SaveFileTest : public testing::Test {
protected:
  // Has to be declared before the paths, which are built from it as the members are initialised in
  // order.
  TemporaryFolder folder;
  const fs::path data = folder.Path() / "data";
  const fs::path preferred = data / "hnlr.dat";
  const fs::path legacy = folder.Path() / "data.dat";
  const fs::path backup = data / "hnlr.dat.bak";
  log::Capture lines;

  static int ExperienceIn(const fs::path& file) {
    // Throws when the file is missing or cannot be read, so it suits only copies that are expected
    // to be good.
    return TryReadSaveComparisonData(BytesOf(ReadFile(file).value())).value().experience;
  }

  int BrokenCopies() const {
    // The search covers the whole temporary folder because the legacy copy lies outside `data`.
    // The extension starts at the last dot of a name, so this relies on the added suffix having no
    // dot of its own.
    return std::ranges::count_if(fs::recursive_directory_iterator(folder.Path()), [](const fs::directory_entry& entry) {
      return entry.path().extension().string().starts_with(".broken_");
    });
  }
};

/// Lets `operations` file operations through; the next one stops half way, as when the power fails.
struct FailingDisk : Disk {
  struct PowerCut : std::exception {};

  void WriteAndFlush(const fs::path& path, std::string_view bytes) override {
    // Once the power is gone the count stays negative, so each later operation fails as well.
    if (operations < 0) throw PowerCut();
    // The count is lowered within the argument. At 0 it becomes -1, so half of the bytes reach the
    // file before the exception; at 1 or more the whole text is written.
    Disk::WriteAndFlush(path, --operations < 0 ? bytes.substr(0, bytes.size() / 2) : bytes);
    if (operations < 0) throw PowerCut();
  }

  void Rename(const fs::path& from, const fs::path& to) override {
    // A rename has no half way: when the power fails at this point, it has not happened.
    if (--operations < 0) throw PowerCut();
    Disk::Rename(from, to);
  }

  int operations = 0;
};

TEST_F(SaveFileTest, ANewPlayerGetsTheSystemLanguageAndWhatIsSavedOnQuitComesBack) {
  {
    TestRun run({.dataDir = data, .culture = "pl_PL"});
    EXPECT_TRUE(Player().run._GoToTutorialFirst() && Player().run.thisIsFirstSession);
    EXPECT_EQ(lines.Count("[Analytics QUEUED] new_player_start"), 1);
    Player().wallet.AddExperience(70);
    Player().progress.UnlockChallenge3(349, 1);
    run.app.Quit();
    EXPECT_NE(PlayerDataManager::Instance(), nullptr);
  }
  // Quitting wrote the 70, and the backup keeps the save from before it, that of the new player
  // with 0.
  EXPECT_EQ(ExperienceIn(legacy), 70);
  EXPECT_EQ(ExperienceIn(backup), 0);

  // Another culture is named this time, but the stored language must win; the system's language
  // counts for a new player only.
  const TestRun run({.dataDir = data, .culture = "de_DE"});
  EXPECT_FALSE(Player().run._GoToTutorialFirst());
  EXPECT_EQ(Player().settings.GetPlayerSettings(SETTING_LANGUAGE), 1);
  EXPECT_EQ(Player().progress.GetChallenge_3_Progress(349), 1);

  {
    // Said only in a developer's run.
    const log::Capture quiet;
    Player().save.DeleteUserData();
    EXPECT_EQ(quiet.Count("User Data Deleted"), 0);
  }
  EXPECT_EQ(ExperienceIn(preferred), 0);
  EXPECT_EQ(Player().settings.GetPlayerSettings(SETTING_SKIP_PARKING), 1);
}

TEST_F(SaveFileTest, TraditionalChineseAndUnknownLanguagesStayEnglish) {
  for (const auto& [culture, language] : {std::pair{"zh_CN", 12}, {"zh_TW", 0}, {"xx_XX", 0}, {"uk_UA", 16}}) {
    const TestRun run({.culture = culture});
    EXPECT_EQ(Player().settings.GetPlayerSettings(SETTING_LANGUAGE), language) << culture;
  }
}

TEST_F(SaveFileTest, ARepairedSaveIsRewrittenSignedAndAnOldOneTakesItsTokensFromThePreferences) {
  SaveData old = DeserializeSaveDataFromBytes(Sample("signature-v1"));
  // Turns the sample into a save without a signature version, which the load must still accept and
  // then write back signed.
  old.sig_v = 0;
  ReplaceFile(preferred, TextOf(SerializeSaveDataToBytes(old)));
  TestRun run({.dataDir = data});
  // The save is loaded at the first call of Player(), so the preference has to be in place before
  // it. Nothing is set for the big tokens, which come out as 100.
  run.app.Get<Preferences>().SetInt("smallTokenCount", 7);
  Player();

  const SaveData written = DeserializeSaveDataFromBytes(BytesOf(*ReadFile(preferred)));
  EXPECT_TRUE(IsSaveSignatureValidVersioned(written));
  EXPECT_EQ(std::tie(written.save_version, written.stc, written.btc), std::tuple(2, 7, 100));
}

TEST_F(SaveFileTest, FallsBackToTheFirstCopyThatReads) {
  const std::string bad = "rubbish";
  const auto good = [](int experience) { return TextOf(SaveWith(experience)); };
  // An empty `preferred` means that the file is not written at all. A `backupAfter` of -1 marks
  // the row in which no readable backup is left to look at.
  struct Case {
    std::string preferred, legacy, backup;
    int experience, backupAfter, brokenCopies;
  };
  const Case cases[] = {
      {good(1), good(2), good(3), 1, 3, 0}, {"", good(2), good(3), 2, 3, 0}, {bad, good(2), good(3), 2, 3, 1},
      {bad, bad, good(3), 3, 3, 2},         {bad, bad, bad, 0, -1, 3},
  };
  for (const Case& each : cases) {
    fs::remove_all(folder.Path());
    if (!each.preferred.empty()) ReplaceFile(preferred, each.preferred);
    ReplaceFile(legacy, each.legacy);
    ReplaceFile(backup, each.backup);

    const TestRun run({.dataDir = data, .culture = "pl_PL"});
    EXPECT_EQ(Player().wallet.playerExperience, each.experience);
    EXPECT_EQ(Player().run._GoToTutorialFirst(), each.experience == 0);
    // Even when all three copies are bad the language stays at 0. The player starts again in the
    // tutorial but does not get the Polish that a new player would.
    EXPECT_EQ(Player().settings.GetPlayerSettings(SETTING_LANGUAGE), 0);
    EXPECT_EQ(ExperienceIn(preferred), each.experience);
    EXPECT_EQ(BrokenCopies(), each.brokenCopies);
    if (each.backupAfter >= 0) {
      EXPECT_EQ(ExperienceIn(backup), each.backupAfter);
    }
  }
}

TEST_F(SaveFileTest, ASaveInterruptedAtAnyStepLeavesTheOldStateOrTheNew) {
  std::vector<int> outcomes;
  for (bool finished = false; !finished;) {
    // Each round starts from the old save with 1, so a 2 in the next launch can only come from the
    // save under test.
    ReplaceFile(preferred, TextOf(SaveWith(1)));
    {
      TestRun run({.dataDir = data});
      Player().wallet.playerExperience = 2;
      const auto disk = std::make_shared<FailingDisk>();
      // The number of rounds so far is the number of operations let through, so the cut moves one
      // operation further each time.
      disk->operations = static_cast<int>(outcomes.size());
      // Installed after the launch, so loading the old save uses none of the allowed operations.
      run.app.Provide<Disk>(disk);
      Player().save.SaveUserData();
      // The count stays at 0 or above only if no operation was cut. That is round seven, in which
      // all six went through.
      finished = disk->operations >= 0;
    }
    const TestRun run({.dataDir = data});
    outcomes.push_back(Player().wallet.playerExperience);
  }
  // Each of the three files is written and then renamed: the backup, the save, the legacy copy.
  EXPECT_EQ(outcomes, std::vector({1, 1, 1, 1, 2, 2, 2}));
  // What was cut in the middle of a write never bore the name of a real file, so no load had to
  // set anything aside.
  EXPECT_EQ(BrokenCopies(), 0);
}

TEST_F(SaveFileTest, EveryTruncationAndEveryChangedByteLoadsOrFallsBack) {
  // A load may rewrite a repaired save or set a bad one aside. Dropping those writes keeps the
  // good legacy copy unchanged through all the loads.
  struct NoWrites : Disk {
    void WriteAndFlush(const fs::path&, std::string_view) override {}
    void Rename(const fs::path&, const fs::path&) override {}
  };
  struct Economy {
    int experience, cash, letters, pallets, smallTokens, bigTokens;
    bool operator==(const Economy&) const = default;
  };
  constexpr int kGoodCopy = 7;
  const Economy sample{13000, 54321, 42, 17, 300, 100};
  const Economy fallback{kGoodCopy, 0, 0, 0, 0, 0};
  ReplaceFile(legacy, TextOf(SaveWith(kGoodCopy)));
  fs::create_directories(data);
  TestRun run({.dataDir = data, .startDate = CalendarTime()});
  run.app.Provide<Disk>(std::make_shared<NoWrites>());

  const auto load = [&](const Bytes& bytes) {
    // Written directly and not through the Disk service, which drops everything in this test.
    std::ofstream(preferred, std::ios::binary) << TextOf(bytes);
    PlayerState player;
    SaveFile(player).LoadUserData();
    EXPECT_FALSE(player.run._GoToTutorialFirst());
    // Emptied after each load, or the log would grow through thousands of them.
    lines.lines.clear();
    const Wallet& w = player.wallet;
    return Economy{w.playerExperience,       w.playerCash,        w.playerLetters,
                   w._totalPalletsDelivered, w.SmallTokenCount(), w.BigTokenCount()};
  };
  const Bytes whole = Sample("valid");
  ASSERT_EQ(load(whole), sample);
  int untouched = 0, repaired = 0, fellBack = 0;
  for (std::size_t at = 0; at < whole.size(); ++at) {
    // The cuts run from the empty file to one byte short of the whole, and none of them may pass
    // for a complete save.
    ASSERT_EQ(load(Bytes(whole.begin(), whole.begin() + at)), fallback) << "cut at " << at;
    Bytes changed = whole;
    // Flips the highest and the lowest bit, so the new byte always differs from the old one.
    changed[at] ^= 0x81;
    const Economy loaded = load(changed);
    if (loaded == fallback) {
      ++fellBack;
    } else if (loaded.cash == sample.cash) {
      ASSERT_EQ(loaded, sample) << "changed at " << at;  // A byte that the signature does not cover.
      ++untouched;
    } else {
      // An edited save keeps what it says, but loses the money that it may have given itself.
      ASSERT_EQ(std::tie(loaded.cash, loaded.smallTokens, loaded.bigTokens), std::tuple(0, 0, 0))
          << "changed at " << at;
      // A single changed byte lies in one field at most, so no more than one of the three numbers
      // may differ.
      const int edited = (loaded.experience != sample.experience) + (loaded.letters != sample.letters) +
                         (loaded.pallets != sample.pallets);
      ASSERT_LE(edited, 1) << "changed at " << at;
      ++repaired;
    }
  }
  // The product is 0 if one of the three outcomes never occurred, in which case the loop would not
  // have tested all the paths it is meant for.
  EXPECT_GT(untouched * repaired * fellBack, 0)
      << untouched << " untouched, " << repaired << " repaired, " << fellBack << " fell back";
}

TEST(SaveReader, SurvivesEveryValueOfEveryByte) {
  // Short tables keep this quick; the structure around them is what a changed byte can break.
  SaveData data = DeserializeSaveDataFromBytes(Sample("valid"));
  for (SaveData::Text* table : {&data.l_s_d, &data.l_l_p_s_d, &data.c_1_s_d, &data.c_2_s_d, &data.c_3_s_d,
                                &data.c_4_s_d, &data.p_u_d, &data.p_c_d, &data.p_s_d, &data.a_s, &data.sig}) {
    *table = "1";
  }
  const Bytes whole = SerializeSaveDataToBytes(data);
  std::vector<int> refused(whole.size());
  for (std::size_t at = 0; at < whole.size(); ++at) {
    Bytes changed = whole;
    for (int step = 1; step < 256; ++step) {
      // 255 increments with wrap-around take the byte through all its other values once: 250 goes
      // up to 255 and then on from 0 to 249.
      ++changed[at];
      // Only a FormatError counts as a refusal. Another exception would end the test as a failure.
      try {
        DeserializeSaveDataFromBytes(changed);
      } catch (const nrbf::FormatError&) {
        ++refused[at];
      }
    }
  }
  // The header's record type and version, and the closing record, admit no other value; a number admits any.
  const auto offsetOf = [&](std::int32_t number) {
    // Gives the bytes in the machine's order, which matches the file on a little-endian machine.
    // The first match is taken, so the number must not occur earlier by chance. If it is not
    // found, the offset is the size of the save and refused.at() throws.
    const std::array<std::uint8_t, 4> bytes = std::bit_cast<std::array<std::uint8_t, 4>>(number);
    return static_cast<std::size_t>(std::ranges::search(whole, bytes).begin() - whole.begin());
  };
  std::vector<std::pair<std::size_t, int>> expected = {{0, 255}, {whole.size() - 1, 255}};
  // The two version numbers of four bytes each fill the bytes 9 to 16, after the record type and
  // two ids.
  for (std::size_t version = 9; version < 17; ++version) expected.emplace_back(version, 255);
  for (const std::int32_t number : {data.ca_s_d, data.e_s_d}) {
    for (std::size_t at = offsetOf(number); at < offsetOf(number) + 4; ++at) expected.emplace_back(at, 0);
  }
  for (const auto& [at, count] : expected) EXPECT_EQ(refused.at(at), count) << "at " << at;
}

}  // namespace
}  // namespace hn
