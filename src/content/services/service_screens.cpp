/*
 * Builds the house ad, the privacy form, the achievements, the leaderboard and the review prompt,
 * each on a root object of its own. Every screen goes through Open, which makes the root, and is
 * taken down by a button wired with Closing, which removes the root and then reports the result.
 * ServiceScreens itself holds no state. What a screen must remember while it is open lives in a
 * component or in a shared pointer held by its click handlers.
 */
#include "content/services/service_screens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "content/ui/kit.h"
#include "core/texts.h"
#include "engine/scene/application.h"
#include "engine/ui/localization.h"

namespace hn {
namespace {

constexpr int kDepth = 100;
constexpr Vec2 kListWindow{1360, 860};
constexpr float kRowWidth = 1220;
constexpr int kMostStars = 5;

/// Calls `build` with a new UI over the whole game.
void Open(const std::function<void(kit::Node root)>& build) {
  // The builders passed in capture their caller's arguments by reference, so they must run before
  // this call returns. Click handlers run later and therefore hold copies.
  Scenes().BuildNow([&] {
    Object& root = Scenes().CreateObject("ServiceScreen");
    // A scene change does not remove the root, so a screen without a button wired through Closing
    // would stay for good.
    root.SurviveSceneLoads();
    build(kit::Root(root, kDepth));
  });
}

/// Makes the button close the screen and then call `then`.
kit::Node Closing(
    kit::Node button, kit::Node root, std::function<void()> then = [] {}) {
  // The handler owns its copy of `then`, because the caller's function has long returned when the
  // button is pressed. The button is returned so that callers can go on placing it.
  return button.ClickSound().OnClick([root, then = std::move(then)] {
    // The screen is hidden and given up before `then` runs, so a callback that opens another
    // screen does not find this one still showing.
    root->SetActive(false);
    root->Destroy();
    then();
  });
}

kit::PopupParts OpenPopup(kit::Node root, std::string name, kit::Words title, Vec2 size) {
  const kit::PopupParts popup = kit::Popup(root, std::move(name), std::move(title), size);
  // These pop-ups are built at the moment they are wanted, so they are switched on at once.
  popup.root->SetActive(true);
  return popup;
}

/// A pop-up that is all list; gives the place for its rows.
kit::Node OpenList(kit::Node root, std::string name, kit::Words title) {
  const kit::PopupParts popup = OpenPopup(root, std::move(name), std::move(title), kListWindow);
  // The cross is the only way out that a list gets, and it reports nothing.
  Closing(kit::CloseButton(popup.window, "Button_CloseService"), root);
  return kit::VerticalList(popup.body.Fill(36, 64, 36, 28), "List", 1, 16).items;
}

/// Each achievement's own medal, by the start of its name.
std::string_view MedalOf(std::string_view id) {
  // The first match wins, so a longer beginning must stand before a shorter one that it contains:
  // with "crashes" first, "crashes_150" would get the wrench and not the bowling medal.
  constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kMedals{{{"tutorial", "school"},
                                                                                  {"crashes_150", "bowling"},
                                                                                  {"crashes_50", "certificate"},
                                                                                  {"crashes", "wrench"},
                                                                                  {"clown", "emoticon"},
                                                                                  {"collector", "cards"},
                                                                                  {"veteran", "star-circle"},
                                                                                  {"full_set", "crown"}}};
  // An id that matches no entry gets the trophy, so a new achievement needs no entry here. The
  // result views a string literal and stays valid after the call.
  const auto found = std::ranges::find_if(kMedals, [id](const auto& medal) { return id.starts_with(medal.first); });
  return found == kMedals.end() ? "trophy" : found->second;
}

void AddAchievementRow(kit::Node list, const AchievementState& achievement) {
  const bool done = achievement.Completed();
  // The veterans' achievements differ only in their number.
  const std::string key = "Achievement_" + (achievement.id.starts_with("veteran") ? "veteran" : achievement.id);
  kit::Node row = kit::Card(list, achievement.id).Size(kRowWidth, 144);
  kit::Node medal = kit::Well(row, "Medal").Size(104).Radius(theme::kRound).At(kLeft, 24, 4);
  kit::Icon(medal, std::string(MedalOf(achievement.id)), 66, done ? theme::kYellow : theme::kDisabled);
  kit::Text(row, key + "_name", theme::kStrong).Size(780, 50).Align(kLeft).At(kLeft, 152, 32);
  kit::Text(row, key + "_text").FontSize(30).Tint(theme::kMuted).Size(780, 60).Align(kLeft).At(kLeft, 152, -22);
  // An unfinished achievement with a single step gets neither tick nor bar. Asking for more than
  // one step also keeps the division below away from zero.
  if (done) {
    kit::Tick(row, "Done", 72).At(kRight, -40, 4);
  } else if (achievement.totalSteps > 1) {
    kit::Node bar = kit::Bar(row, "Progress").Size(240, 44).At(kRight, -28, 4);
    // With 3 steps of 10 the bar stands at 0.3 and its caption reads "3 / 10". The casts keep the
    // division from being done in whole numbers.
    bar.Get<ProgressBar>().SetValue(static_cast<float>(achievement.steps) / static_cast<float>(achievement.totalSteps));
    kit::Text(bar, kit::Raw(fmt::format("{} / {}", achievement.steps, achievement.totalSteps)), theme::kCaption).Fill();
  }
}

void AddScoreRow(kit::Node list, size_t rank, const LeaderboardScore& score) {
  constexpr std::array kMedals{theme::kYellow, theme::kKeyCap, theme::kOrange};
  // The rank counts from 0 and is simply the place in the list given, which nothing here sorts.
  // Ranks 0 to 2 get a medal colour; rank 3 gets the plain one and is shown as 4.
  const Color color = rank < kMedals.size() ? kMedals[rank] : theme::kWell;
  kit::Node row = kit::Card(list, "Score").Size(kRowWidth, 112);
  kit::Node medal = kit::Surface(row, "Rank", color, theme::kPillShape).Size(76).At(kLeft, 24, 4);
  kit::Text(medal, kit::Raw(std::to_string(rank + 1)), theme::kHeading).Tint(theme::InkOn(color)).Fill(8);
  kit::Text(row, kit::Raw(DateText(score.day))).Tint(theme::kMuted).Align(kLeft).At(kLeft, 132, 4);
  kit::Text(row, kit::Raw(NumberText(static_cast<double>(score.score))), theme::kHeading)
      .Size(400, 70)
      .Align(kRight)
      .At(kRight, -40, 4);
}

std::string LeaderboardTitleKey(const std::string& id) {
  constexpr std::string_view kRodeo = "rodeo_";
  // "rodeo_3" gives the key Rodeo3Name. Any other id takes the title of the pallet leaderboard.
  return id.starts_with(kRodeo) ? fmt::format("Rodeo{}Name", id.substr(kRodeo.size())) : "Leaderboard_pallets";
}

/// Runs down the house ad's time, and swaps its clock for the collect button when it is over.
class AdCountdown : public Component {
public:
  explicit AdCountdown(float seconds) : _total(seconds), _left(seconds) {}

  // These four must be set before the first update, which uses them all. ShowHouseAd does so right
  // after adding the component.
  Handle<Object> clock;
  Handle<Label> digits;
  Handle<ProgressBar> bar;
  Handle<Object> collectButton;

  bool IsOver() const { return _left <= 0; }

  void OnUpdate() override {
    constexpr float kLongestFrame = 0.1f;
    // The time stands still while the application is paused. One frame takes off at most 0.1 s, so
    // a stall of two seconds does not count as two seconds of the ad.
    if (!App().IsPaused()) _left -= std::min(Time().realDelta, kLongestFrame);
    // Rounded up, so that the digits reach 0 only when the time is really over: of 5 s with 1.5 s
    // left, the text says 2 and the bar stands at 0.7. The time left may fall below zero, hence
    // the lower bound.
    digits->SetText(Localize("HouseAd_RewardIn", static_cast<int>(std::ceil(std::max(_left, 0.f)))));
    bar->SetValue(1 - _left / _total);
    clock->SetActive(!IsOver());
    collectButton->SetActive(IsOver());
  }

private:
  float _total;
  float _left;
};

}  // namespace

void ServiceScreens::ShowHouseAd(float seconds, std::function<void(bool watched)> closed) {
  Open([&](kit::Node root) {
    kit::Node screen = kit::Screen(root, "HouseAd");
    kit::HazardBand(screen, 28).At(kTop);
    kit::HazardBand(screen, 28).At(kBottom);
    kit::Rays(screen, kWhite.WithAlpha(0.25f), 900).At(0, 210);
    const Shape emblem{.radius = theme::kRound, .shade = 0.16f, .lip = 12, .rim = 0.4f, .shadow = 30};
    kit::Node disc = kit::Surface(screen, "Emblem", theme::kYellow, emblem).Size(340, 352).At(0, 210).Throb(1.04f);
    kit::Icon(disc, "forklift", 230, theme::InkOn(theme::kYellow)).At(0, 10);
    kit::Text(screen, "HouseAd_Title", theme::kHuge).FontSize(84).Size(1600, 110).At(0, -70);
    kit::Text(screen, "HouseAd_Text").FontSize(42).Size(1300, 110).At(0, -180);

    // The component sits on the screen and not on the clock or the button, since it switches both
    // of those on and off.
    auto& countdown = screen->Add<AdCountdown>(seconds);
    kit::Node clock = kit::Group(screen, "Clock").Size(620, 120).At(kBottom, 0, 90);
    countdown.clock = clock;
    countdown.digits = kit::Text(clock, "", theme::kStrong).At(kTop);
    countdown.bar = kit::Bar(clock, "Bar", theme::kYellow).Size(620, 40).At(kBottom);

    // Both buttons give this answer. The cross therefore reports false while the clock runs, but
    // true once the time is over, just like the collect button.
    const auto answer = [&countdown, closed] { closed(countdown.IsOver()); };
    kit::Node collect = kit::ColorButton(screen, "Button_CollectAdReward", "HouseAd_Collect", "gift", theme::kGreen);
    // Takes the very place of the clock, which is hidden when this button appears.
    countdown.collectButton = Closing(collect, root, answer).Size(560, 130).At(kBottom, 0, 90).FocusFirst().Hidden();
    // Off the focus, so that a second press of the button that opened the ad does not throw the reward away.
    Closing(kit::CloseButton(screen, "Button_CloseAd"), root, answer).At(kTopRight, -40, -68).NoFocus();
  });
}

void ServiceScreens::ShowPrivacyForm(bool offersOn, std::function<void(bool offersOn)> closed) {
  Open([&](kit::Node root) {
    const kit::PopupParts popup = OpenPopup(root, "PrivacyForm", "Privacy_Title", {1300, 700});
    kit::Text(popup.body, "Privacy_Text").Fill(20, 0, 20, 150);
    const kit::StepperParts offers = kit::StepperRow(popup.body, "Offers", "Privacy_Offers", "gift");
    offers.root.At(kBottom, 0, 12);
    // Shared by the arrows and the closing button, whose handlers outlive this function. Each copy
    // of the pointer leads to the same choice.
    const auto on = std::make_shared<bool>(offersOn);
    const auto show = [on, value = offers.value] { value.Get<Label>().SetKey(*on ? "OnLabel" : "OffLabel"); };
    // Sets the label for the starting value, before an arrow has been pressed.
    show();
    // With only two values, a step either way is the same flip.
    for (const kit::Node arrow : {offers.previous, offers.next}) {
      arrow.ClickSound().OnClick([on, show] {
        *on = !*on;
        show();
      });
    }
    // The only button that closes the form is also bound to Cancel, so leaving it that way still
    // reports the choice shown.
    kit::Node done = kit::MainButton(popup.buttons, "Button_CloseService", "OkLabel", "check").Bind("Cancel");
    Closing(done, root, [on, closed] { closed(*on); });
  });
}

void ServiceScreens::ShowAchievements(const std::vector<AchievementState>& achievements) {
  Open([&](kit::Node root) {
    kit::Node list = OpenList(root, "Achievements", "AchievementsLabel");
    for (const AchievementState& each : achievements) {
      // A hidden achievement is left out of the list until it has been completed.
      if (!each.hidden || each.Completed()) AddAchievementRow(list, each);
    }
  });
}

void ServiceScreens::ShowLeaderboard(const std::string& id, const std::vector<LeaderboardScore>& scores) {
  Open([&](kit::Node root) {
    kit::Node list = OpenList(root, "Leaderboard", LeaderboardTitleKey(id));
    for (size_t rank = 0; rank < scores.size(); ++rank) AddScoreRow(list, rank, scores[rank]);
    // Leaves only the builder. The rest is the notice for a board without scores.
    if (!scores.empty()) return;
    // OpenList returns just the place for the rows, so the body of the pop-up is looked up by its
    // name.
    kit::Icon(root["Body"], "trophy-outline", 220, theme::kSlate).At(0, 90);
    kit::Text(root["Body"], "Leaderboard_Empty").Tint(theme::kMuted).Size(900, 120).At(0, -110);
  });
}

void ServiceScreens::ShowReviewPrompt(std::function<void(int stars)> closed) {
  Open([&](kit::Node root) {
    const kit::PopupParts popup = OpenPopup(root, "ReviewPrompt", "Review_Title", {1100, 600});
    kit::Text(popup.body, "Review_Text").Size(960, 110).At(kTop, 0, -8);
    kit::Node row = kit::Row(popup.body, "Stars", 16).At(kBottom, 0, 24);
    // Written by the stars and read by the send button. The 0 is never sent from there, because
    // that button stays hidden until a star is pressed.
    const auto stars = std::make_shared<int>(0);
    // Declining always reports 0, even after stars have been chosen.
    Closing(kit::SecondaryButton(popup.buttons, "Button_CloseService", "Review_NotNow", "close").Bind("Cancel"), root,
            [closed] { closed(0); });
    kit::Node send = kit::MainButton(popup.buttons, "Button_SendReview", "Review_Send", "send").Hidden();
    Closing(send, root, [stars, closed] { closed(*stars); });
    for (int count = 1; count <= kMostStars; ++count) {
      kit::Node star = kit::BareButton(row, fmt::format("Button_Star{}", count), Vec2(150));
      kit::Image(star, "Star", kit::art::GreyStar());
      // Copies everything, above all `count`, which changes with the loop: each star must keep its
      // own number.
      star.ClickSound().OnClick([=] {
        *stars = count;
        // Repaints all the stars, so a lower choice takes back a higher one: for 3, children 0 to
        // 2 turn gold and 3 and 4 grey. The row must hold nothing but the stars, in their order.
        for (int i = 0; i < kMostStars; ++i) {
          kit::Node(row->Child(i)).Get<Sprite>().picture = i < count ? kit::art::GoldStar() : kit::art::GreyStar();
        }
        send->SetActive(true);
      });
    }
  });
}

}  // namespace hn
