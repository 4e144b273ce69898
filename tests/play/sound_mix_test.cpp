/*
 * Listens to the game by replacing its sound output with a loopback mixer and collecting what it
 * renders. After every driver step a sixtieth of a second is added to one buffer, which Hear
 * empties before it plays a script, so its result holds that script's sound alone. The tests then
 * measure loudness with Peak and the engine's pitch with Drone. Volumes have to be saved before
 * the launch that should use them.
 */
#include <complex>
#include <numeric>
#include <set>

#include "engine/audio/audio.h"
#include "support/level_play_test.h"

namespace hn {
namespace {

using Samples = std::vector<float>;

// The largest swing in either direction, where 1 is full scale. The samples must not be empty,
// since an empty range has no maximum.
float Peak(const Samples& samples) { return std::max(std::ranges::max(samples), -std::ranges::min(samples)); }

/// The strongest frequency of the left channel within the range of an engine's drone.
int Drone(const Samples& samples) {
  const auto strength = [&](int hertz) {
    std::complex<double> sum;
    for (std::size_t i = 0; i < samples.size() / 2; ++i) {
      // One term of a Fourier sum. Channels are interleaved, so the left one has the even indices.
      // The sum is not normalised, as strengths are only compared with one another.
      sum += double{samples[2 * i]} * std::polar(1.0, 2.0 * kPi * hertz * i / Mixer::kSampleRate);
    }
    return std::abs(sum);
  };
  std::vector<int> range(100);
  // Candidates are the whole frequencies from 45 to 144 Hz.
  std::iota(range.begin(), range.end(), 45);
  return std::ranges::max(range, {}, strength);
}

/// Listens to what would come out of the speakers.
class SoundMixTest : public LevelPlayTest {
protected:
  SoundMixTest() {
    // Done on each launch, because a newly started game needs the loopback provided again.
    driver.launched.Subscribe([] { App().Provide<Mixer>(Mixer::OpenLoopback()); });
    driver.stepped.Subscribe([this] {
      // Two channels for a sixtieth of a second: a rate of 48,000 would give 1600 values.
      const std::size_t frame = 2 * Mixer::kSampleRate / 60;
      _heard.resize(_heard.size() + frame);
      App().Require<Mixer>().Render(std::span(_heard).last(frame));
    });
  }

  void SaveVolumes(int effects, int music) {
    driver.PrepareSave([&] {
      Player().settings.ChangePlayerSettings(SETTING_SFX_LEVEL, effects);
      Player().settings.ChangePlayerSettings(SETTING_MUSIC_LEVEL, music);
    });
  }

  Samples Hear(std::string_view script) {
    _heard.clear();
    Play(script);
    return _heard;
  }

  /// From the launch, through the menu and a level, to the summary and its loot box.
  Samples HearAWholeLevel() {
    driver.Launch();
    return Hear(
        "wait 3; tap Button_Play; wait 1; tap Button_Career; wait 0.5; tap Button_Levels; wait 0.5; tap 1_1_1;"
        "tap Button_Start; wait 1; autopilot; wait 10");
  }

private:
  Samples _heard;
};

TEST_F(SoundMixTest, TheEngineRisesWithSpeedAndRestsInThePause) {
  // Music is off so that it cannot be taken for the engine's drone.
  SaveVolumes(10, 0);
  Begin("sandbox");
  Play("wait 3");
  const int idle = Drone(Hear("wait 0.5"));
  Play("hold Pedal_Forward; wait 1.5");
  const int driving = Drone(Hear("wait 0.3"));
  EXPECT_NEAR(idle, 56, 2);
  // From an idle of 56 Hz, this asks for more than 78 Hz.
  EXPECT_GT(driving, idle * 1.4f);

  // The three seconds let sounds die away before silence is measured.
  Play("release Pedal_Forward; tap Button_Pause; wait 3");
  EXPECT_LT(Peak(Hear("wait 1")), 1e-4f);
  Play("tap Button_Resume; wait 1");
  EXPECT_GT(Peak(Hear("wait 1")), 0.02f);
}

TEST_F(SoundMixTest, AtFullVolumeEveryClipIsThereAndNothingClips) {
  const log::Capture log;
  SaveVolumes(10, 10);
  const float peak = Peak(HearAWholeLevel());
  RecordProperty("peak", std::to_string(peak));
  EXPECT_GT(peak, 0.15f);
  EXPECT_LT(peak, 1);
  // A clip that failed to load would merely be quiet, so the log is checked as well as the
  // loudness.
  EXPECT_EQ(log.Count("cannot be read"), 0);
}

TEST_F(SoundMixTest, WithBothVolumesAtZeroOnlyTheButtonsStillClick) {
  SaveVolumes(0, 0);
  driver.Launch();
  Play("wait 3");
  EXPECT_LT(Peak(Hear("wait 1")), 1e-4f) << "the menu's music";
  EXPECT_GT(Peak(Hear("tap Button_Play; wait 0.5")), 0.01f) << "a click keeps its own volume";

  std::set<std::string, std::less<>> heard;
  Audio().played.Subscribe([&](std::string_view clip, float volume) {
    // Clips played at zero volume are reported too and must not count as heard.
    if (volume > 0) heard.emplace(clip);
  });
  Play("wait 1; tap Button_Career; wait 0.5; tap Button_Levels; wait 0.5; tap 1_1_1; tap Button_Start; wait 1");
  Play("autopilot; wait 10");
  EXPECT_EQ(heard, (std::set<std::string, std::less<>>{"click"}));
  EXPECT_LT(Peak(Hear("wait 1")), 1e-4f) << "the summary and its music";
}

TEST_F(SoundMixTest, MusicPlaysOnThroughItsLoopPoint) {
  SaveVolumes(0, 10);
  driver.Launch();
  Play("wait 70");
  // Listens from about 70 to 90 seconds in steps of a tenth. A pause of 0.2 s or more would fill
  // at least one step and fail, wherever it began.
  for (int tenth = 0; tenth < 200; ++tenth) ASSERT_GT(Peak(Hear("wait 0.1")), 0.005f) << tenth;
}

}  // namespace
}  // namespace hn
