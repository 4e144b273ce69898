/*
 * Checks how the player's side of ads, analytics, notifications and sound uses the services
 * beneath it. The tests move simulated time on with Run and Frames, and answer for the outside
 * world through the run's fake screens or through a service of their own. Such a service is
 * provided to the app before the client is first used, so that the client's calls reach it.
 */
#include <chrono>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/ui/control.h"
#include "engine/ui/ui_system.h"
#include "player/analytics.h"
#include "player/analytics_service_manager.h"
#include "player/mobile_notifications.h"
#include "player/player_data_manager.h"
#include "player/sound_manager.h"
#include "services/consent_service.h"
#include "services/device/stored_notifications.h"
#include "services/local_time.h"
#include "support/services_run.h"

namespace hn {
namespace {

TEST(RewardedAds, TheFirstLoadWaitsSixSecondsUnlessAScreenAsksEarlier) {
  for (const bool asked : {false, true}) {
    ServicesRun run;
    const log::Capture lines;
    RewardedAds& ads = Player().ads;
    // A request made before initialization is remembered, so the ad is ready by 5.9 s without the
    // full wait.
    if (asked) ads.RequestRewardedWarmup("shop_screen");
    ads.InitializeAdsAndConsentIfNeeded();
    ads.InitializeAdsAndConsentIfNeeded();
    run.Run(5.9f);
    EXPECT_EQ(ads.IsRewardedReady(), asked);
    run.Run(0.3f);
    ads.RequestRewardedWarmup("shop_screen");
    EXPECT_TRUE(ads.IsRewardedReady());
    // Neither the second initialization nor the late request may start another load.
    EXPECT_EQ(lines.Count("Loading the rewarded interstitial ad."), 1);
  }
}

TEST(RewardedAds, OnlyAnAdWatchedToItsEndIsRewardedAndThePrivacyFormStopsThem) {
  ServicesRun run;
  RewardedAds& ads = Player().ads;
  ads.RequestRewardedWarmup("shop_screen");
  ads.InitializeAdsAndConsentIfNeeded();
  for (const bool watched : {false, true}) {
    // Gives an ad time to load: first the one requested above, then the replacement for the one
    // just closed.
    run.Frames(5);
    ads.ShowRewardedInterstitialAd();
    EXPECT_TRUE(ads.IsRewardedShowing() && !ads.IsRewardedReady());
    run.screens->closeAd(watched);
    EXPECT_EQ(ads.RewardGranted(), watched);
    EXPECT_FALSE(ads.IsRewardedShowing());
  }
  run.Frames();
  for (const bool offersOn : {false, true}) {
    run.app.Require<IConsentService>().ShowPrivacyOptionsForm([](const auto&) {});
    run.screens->closePrivacyForm(offersOn);
    // No frame runs between the answer and this check, so the choice takes effect at once, both
    // off and on again.
    EXPECT_EQ(ads.IsRewardedReady(), offersOn);
  }
}

TEST(RewardedAds, AFailedLoadIsRetriedByTheNextScreenAndTheRewardMayComeFromAnotherThread) {
  struct ThreadedAd : IRewardedAd {
    std::string ResponseInfo() const override { return ""; }
    bool CanShow() const override { return true; }
    // Reports the reward from a new thread, so it is set and read on different threads. Destroying
    // the ad joins that thread.
    void Show(Listener listener) override { thread = std::jthread(listener.rewarded); }
    std::jthread thread;
  };
  struct FlakyAds : IAdsService {
    void Start(std::function<void()> started) override { started(); }
    void LoadRewarded(const std::string&, Loaded done) override {
      // Answers inside the call: the first load fails and each later one yields an ad.
      done(++loads == 1 ? nullptr : std::make_unique<ThreadedAd>(), "no fill");
    }
    int loads = 0;
  };
  ServicesRun run;
  const log::Capture lines;
  run.app.Provide<IAdsService>(std::make_shared<FlakyAds>());
  RewardedAds& ads = Player().ads;
  ads.InitializeAdsAndConsentIfNeeded();
  // Well past the six-second wait. A second load would succeed, so an ad that is still not ready
  // shows that the client does not retry by itself.
  run.Run(20);
  EXPECT_FALSE(ads.IsRewardedReady());
  EXPECT_TRUE(ads.RewardedLoadFailed());

  ads.RequestRewardedWarmup("shop_screen");
  EXPECT_EQ(lines.Count("CALL] rewarded_warmup_requested"), 1);
  EXPECT_FALSE(ads.RewardedLoadFailed());
  ASSERT_TRUE(ads.IsRewardedReady());
  ads.ShowRewardedInterstitialAd();
  // Real time, because the thread does not follow the simulated frames. The limit makes a reward
  // that never comes fail the test instead of hanging it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!ads.RewardGranted() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  EXPECT_TRUE(ads.RewardGranted());
}

TEST(HNAnalytics, EarlyEventsFollowTheReadyEventInOrderAndOnlyOnce) {
  struct Recorder : IAnalyticsService {
    // Keeps the callback unanswered, so that the test picks the moment at which analytics becomes
    // available.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override { checks.push_back(done); }
    void SetCollectionEnabled(bool) override {}
    void LogEvent(const std::string& name) override { sent.push_back(name); }
    void LogEvent(const std::string& name, const AnalyticsParameters&) override { sent.push_back(name + "(...)"); }
    // Goes into the same list as the events, so the property set too early would show up there if
    // it were queued and not dropped.
    void SetUserProperty(const std::string& name, const std::string&) override { sent.push_back(name); }
    std::vector<std::function<void(DependencyStatus)>> checks;
    std::vector<std::string> sent;
  };
  TestRun run;
  const auto service = std::make_shared<Recorder>();
  run.app.Provide<IAnalyticsService>(service);
  HNAnalytics::Log("first", {{"level", 1}});
  for (const char* name : {"Analytics", "Second"}) Scenes().CreateObject(name).Add<AnalyticsServiceManager>();
  HNAnalytics::SetUserProperty("lost", "");
  HNAnalytics::Log("second");
  run.Frames();
  EXPECT_EQ(Scenes().Find("Second"), nullptr);
  ASSERT_EQ(service->checks.size(), 1u);

  service->checks[0](DependencyStatus::Available);
  // The queue was already emptied when the service became available, so another flush must send
  // nothing twice.
  HNAnalytics::FlushQueuedEvents();
  HNAnalytics::Log("third");
  EXPECT_EQ(service->sent, (std::vector<std::string>{"analytics_ready", "first(...)", "second", "third"}));
}

TEST(mobileNotifications, EachLaunchLeavesOneReminderThreeDaysAhead) {
  const TemporaryFolder folder;
  const std::tuple<int, float, int> launches[] = {{4, 0, 3}, {5, 0, 3}, {6, 5.1f, 2}};  // The last is too late to book.
  for (const auto& [day, wait, daysAhead] : launches) {
    ServicesRun run({.dataDir = folder.Path(), .startDate = January(day, 12)});
    // Taken before the wait, so that days are counted from the launch. The last launch finds the
    // reminder booked on the 5th, which is due on the 8th, 2 days after the 6th.
    const auto launched = LocalNow();
    run.Run(wait);
    Scenes().CreateObject("Notifications").Add<mobileNotifications>();
    run.Frames();
    const auto& schedule = dynamic_cast<StoredNotifications&>(run.app.Require<INotificationService>()).Schedule();
    ASSERT_EQ(schedule.size(), 1u);
    EXPECT_EQ(schedule.at(0).notification.fireTime - launched, std::chrono::days{daysAhead});
  }
}

TEST(SoundManager, AnEffectPlaysAtItsOwnVolumeOrAtTheEffectsVolumeForZero) {
  const TestRun run;
  float heard = -1;
  Audio().played.Subscribe([&](std::string_view, float volume) { heard = volume; });
  const struct {
    int level;
    float override, heard;
  } cases[] = {{5, 0, 0.5f}, {5, 0.5f, 0.5f}, {5, 1, 1},       {10, 0.5f, 0.5f},
               {10, 0, 1},   {3, 0.8f, 0.8f}, {0, 0.5f, 0.5f}, {0, 0, 0}};
  // An override above zero is used as it is, so level 3 with 0.8 plays at 0.8. Zero means a tenth
  // of the level, so level 5 plays at 0.5.
  for (const auto& c : cases) {
    Player().settings.ChangePlayerSettings(SETTING_SFX_LEVEL, c.level);
    Sound().ApplySettings();
    Sound().PlaySelectedSound("crash", c.override);
    EXPECT_FLOAT_EQ(heard, c.heard) << "level " << c.level << ", override " << c.override;
  }

  // A button that clicks by itself does so at the effects volume too.
  Player().settings.ChangePlayerSettings(SETTING_SFX_LEVEL, 5);
  Sound().ApplySettings();
  Object& button = Scenes().CreateObject("Button");
  button.Add<Button>().clickSound = "click";
  Ui().Click(button);
  // The loop ended on a volume of 0, so 0.5 can only come from this click.
  EXPECT_FLOAT_EQ(heard, 0.5f);
}

}  // namespace
}  // namespace hn
