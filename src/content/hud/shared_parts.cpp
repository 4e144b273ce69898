/*
 * Holds the pieces that several HUD screens build alike: the challenge list, the level briefing,
 * the burst of sparks and the two-look offer button. AddBriefing places an AddChallengeList inside
 * itself, and both take their difficulty colours from GradeOf, so a level's difficulty and its
 * challenge tags match. The builders only lay out widgets and return handles; texts built empty,
 * such as the names, counts and descriptions, are left for the owner of the returned struct to
 * fill.
 */
#include <array>
#include <cmath>

#include "content/hud/screens.h"
#include "content/menu/logo.h"
#include "content/ui/feedback.h"
#include "levels/rodeo/rodeo_level_manager.h"

namespace hn::hud {
namespace {

using namespace kit;

// Row i starts 62 + i * (66 + 8) below the parent's top, so row 0 starts at 62 and row 5 at 432,
// ending at 498. A shorter parent would let the last row run past its edge.
constexpr float kRowHeight = 66;
constexpr float kRowGap = 8;
constexpr float kListHeading = 62;

// How a difficulty is presented: the key of its label and the colour used for tags, icons and the
// briefing.
struct Grade {
  const char* key;
  Color color;
};

/// What the parts of one screen's list are called. The icons and tags go by the group of their slot; the slot that
/// every difficulty opens keeps plain names.
struct ListNames {
  // These names are not unique across screens: the start and end lists share "_normalChall" and
  // "_hardChall", so a search by name has to begin inside one screen.
  const char* count;
  const char* labels;
  const char* normalIcons;
  const char* hardIcons;
  const char* normalTags;
  const char* hardTags;
};

// By `ChallengeScreen`.
constexpr std::array<ListNames, 3> kListNames{{
    {.count = "_challengesCountOnStartScreen",
     .labels = "_challengesNamesLabelsOnStart",
     .normalIcons = "_normalChallengesIconsStartScreen",
     .hardIcons = "_hardChallengesIconsStartScreen",
     .normalTags = "_normalChall",
     .hardTags = "_hardChall"},
    {.count = "_challengesCountOnPauseScreen",
     .labels = "_challengesNamesLabelsOnPause",
     .normalIcons = "_normalChallengesIconsOnPause",
     .hardIcons = "_hardChallengesIconsOnPause",
     .normalTags = "_normalChallengesOnPause",
     .hardTags = "_hardChallengesOnPause"},
    {.count = "_challengesCountOnEndScreen",
     .labels = "_challengesNamesLabels",
     .normalIcons = "_normalChallengesIconsEndScreen",
     .hardIcons = "_hardChallengesIconsEndScreen",
     .normalTags = "_normalChall",
     .hardTags = "_hardChall"},
}};

// Any difficulty other than Easy and Hard gets the Normal label and yellow.
Grade GradeOf(Difficulty difficulty) {
  if (difficulty == Difficulty::Easy) return {"EasyLabel", theme::kGreen};
  return difficulty == Difficulty::Hard ? Grade{"HardLabel", theme::kRed} : Grade{"NormalLabel", theme::kYellow};
}

// Chooses the briefing's picture from the level's kind. Only a Rodeo level reads _rlm, which must
// be set by then; basketball is tested before bowling, and a rodeo with neither flag gets the
// trophy. Kinds that break out of the switch end at the pallet.
Picture EmblemOf(const ActiveLevel& level) {
  const auto icon = [](const char* name) { return Picture::Icon(name, theme::kYellow); };
  switch (level.kind) {
    case LevelKind::CheckpointTraining: return icon("flag-checkered");
    case LevelKind::ForkTraining: return art::Letters();
    case LevelKind::TimeTraining: return icon("timer");
    case LevelKind::CrashTraining: return Art("crash");
    case LevelKind::Survival: return icon("package-down");
    case LevelKind::Random: return icon("dice-5");
    case LevelKind::Sandbox:
    case LevelKind::Tutorial: return icon("forklift");
    case LevelKind::Rodeo:
      if (level._rlm->_isBasketball) return Art("basketball");
      return level._rlm->_isBowling ? Art("bowling_pin") : icon("trophy");
    case LevelKind::PalletsTraining:
    case LevelKind::Career: break;
  }
  return Art("pallet");
}

}  // namespace

ChallengeList AddChallengeList(Node parent, ChallengeScreen screen) {
  // The enum value is the index: Start is 0, Pause 1 and End 2. A new screen needs its entry in
  // kListNames at the same position, or this reads past the array.
  const ListNames& names = kListNames[static_cast<size_t>(screen)];
  ChallengeList list{.seasonalIcons = {Picture::Icon("trophy"), Picture::Icon("snowflake"), Picture::Icon("flower"),
                                       Picture::Icon("white-balance-sunny"), Picture::Icon("ghost")},
                     .doneSprite = Picture::Icon("check-circle"),
                     ._lockedChallengeSprite = Picture::Icon("lock"),
                     ._challengesCompleted = theme::kDisabled,
                     ._challengesNotCompleted = kWhite,
                     .doneIconColor = theme::kGreen};
  Node heading = IconText(parent, Picture::Icon("trophy", theme::kYellow), "ChallengesLabel", theme::kStrong, 300);
  heading.At(kTopLeft, 14, 0);
  list.count = Text(parent, "", theme::kHeading)
                   .FontSize(40)
                   .Size(110, 54)
                   .At(kTopRight, -14, 0)
                   .Align(kRight)
                   .Named(names.count);

  for (const ChallengeSlot slot : kChallengeSlots) {
    // The slot's own value decides both the row's height on screen and its place in list.rows, so
    // the order of kChallengeSlots does not matter. Slot 2, for example, sits at -62 - 2 * 74 =
    // -210.
    const int index = static_cast<int>(slot);
    const Difficulty needs = RuleOf(slot).needs;
    const Grade grade = GradeOf(needs);
    Node row = Well(parent, "Challenge").Radius(18).Size(0, kRowHeight).FillX();
    row.At(kTop, 0, -kListHeading - static_cast<float>(index) * (kRowHeight + kRowGap));
    Node tag = Surface(row, "Tag", grade.color, {.radius = theme::kRound}).Size(140, 40).At(kRight, -14, 0);
    Text(tag, grade.key, theme::kButtonText).FontSize(22).Fill(10, 2, 10, 2).Tint(theme::kInk);
    // The insets keep a long name clear of its neighbours: the icon ends 60 from the left and the
    // tag starts 154 from the right.
    Node name = Text(row, "", theme::kStrong).FontSize(32).Fill(76, 4, 166, 4).Align(kLeft).Named(names.labels);
    Node icon = Icon(row, "trophy", 42, grade.color).At(kLeft, 18, 0);
    if (needs != Difficulty::Easy) {
      const bool hard = needs == Difficulty::Hard;
      icon.Named(hard ? names.hardIcons : names.normalIcons);
      tag.Named(hard ? names.hardTags : names.normalTags);
    }
    list.rows[index] = {name, icon, tag};
  }
  return list;
}

LevelBriefing AddBriefing(Node parent, Node title, ChallengeScreen screen) {
  LevelBriefing briefing{
      .placeColor = theme::kMuted, .taskColor = theme::kYellow, .levelName = title, .emblemOf = EmblemOf};
  // Colours are stored by enum value, so the order of this list has no effect, but a difficulty
  // left out would keep a default colour.
  for (const Difficulty difficulty : {Difficulty::Normal, Difficulty::Hard, Difficulty::Easy}) {
    briefing.difficultyColors[static_cast<int>(difficulty)] = GradeOf(difficulty).color;
  }
  briefing.warehouseName = Text(parent, "", theme::kStrong).Size(800, 52).At(kTop, 0, 8);

  // This group and "Description" cover the same area, and neither is hidden here. Both are
  // returned so that each can be switched by itself.
  Node challenges = Group(parent, "Challenges").Fill(0, 52, 0, 0);
  briefing.challengeContainer = challenges;
  briefing.challenges = AddChallengeList(challenges, screen);
  // Being a child of the challenge group, this hides along with the list. The offset of 130 clears
  // the count, which takes up the 124 units nearest the right edge.
  briefing.difficulty =
      Text(challenges, "", theme::kButtonText).FontSize(30).Size(260, 54).At(kTopRight, -130, 0).Align(kRight);

  Node description = Group(parent, "Description").Fill(0, 30, 0, 0);
  briefing.descriptionContainer = description;
  Glow(description, theme::kYellow.WithAlpha(0.25f), 420).At(0, 110);
  briefing.emblem = Image(description, "Emblem").Size(230).At(0, 110);
  briefing.description = Text(description, "", theme::kStrong).FontSize(42).Size(860, 220).At(0, -140);
  // Only the pause screen gets a logo; for the others the field keeps its default, so check it
  // before use.
  if (screen == ChallengeScreen::Pause) briefing.logo = AddLogo(parent).At(0, -20).Hidden();
  return briefing;
}

// Lays the sparks out on a spiral, each turned about 137.5 degrees from the one before, and
// prepares their flight. With a count of 0 the group stays empty and the division below is never
// reached.
Node AddSparks(Node parent, int count, float reach, float delay) {
  constexpr float kGoldenAngle = 2.39996f;  // Scatters them evenly with no pattern to see.
  constexpr std::array kColors = {theme::kYellow, kWhite, theme::kOrange};
  Node sparks = Group(parent, "Sparks").Size(0);
  for (int i = 0; i < count; ++i) {
    const float angle = kGoldenAngle * static_cast<float>(i);
    // Later sparks fly farther. With 10 sparks and a reach of 170, the first stops at 0.55 * 170 =
    // 93.5 and the last at 0.955 * 170, about 162.
    const float share = Lerp(0.55f, 1.0f, static_cast<float>(i) / static_cast<float>(count));
    const Vec3 goal = Vec3(std::cos(angle), std::sin(angle), 0) * reach * share;
    Node spark = Image(sparks, "Spark", Art("spark")).Size(40 + reach / 14).Tint(kColors[i % kColors.size()]);
    // Flight and shrinking last the same 0.9 seconds, so a spark vanishes as it arrives. Both get
    // the same delay; changing one alone would let a spark shrink before it moves, or the reverse.
    for (PreparedTween* tween :
         std::initializer_list<PreparedTween*>{&spark.Prepare<PositionTween>("", Vec3(0), goal, 0.9f),
                                               &spark.Prepare<ScaleTween>("", Vec3(1), Vec3(0), 0.9f, Ease::InQuad)}) {
      tween->delay = delay;
      spark->Add<RestartOnShow>(*tween);
    }
  }
  return sparks;
}

// Stacks two backgrounds in one button and gives them to WatchRewardedAdButton. It starts out
// looking available, since only the grey background is hidden; the caption is up to the caller.
Node AddOfferButton(Node parent, std::string name, Vec2 size, Color color) {
  Node button = BareButton(parent, std::move(name), size);
  auto& looks = button->Add<WatchRewardedAdButton>();
  looks._availableBg = Surface(button, "Available", color, theme::kButtonShape);
  looks._notAvailableBg = Surface(button, "NotAvailable", theme::kCard, theme::kButtonShape).Hidden();
  return button;
}

}  // namespace hn::hud
