/*
 * Builds the guide of the main menu: his portrait, filmed in a small studio of its own, and a
 * window with his four dialogues. A dialogue is known by its place in ManagerTalking's list, so
 * the order of the AddDialogue calls in BuildGuide matters. The answers call the menu's parts:
 * MenuGuide for the next dialogue, Introduction for the difficulty, and the questions and links
 * for rating and updating. The layer, the window and each dialogue start hidden.
 */
#include "content/figures/figures.h"
#include "content/menu/pieces.h"
#include "menu/rules/setting_choices.h"
#include "menu/widgets/button_effects.h"

namespace hn {
namespace {

using namespace menu_kit;

constexpr float kWindowWidth = 1140;
constexpr float kPadding = 44;

/// The guide walks along a track whose units and direction make his two places the edge and the middle of the picture.
void AddPortrait(Node layer, MenuGuide::View& view) {
  constexpr float kTrackScale = 0.16f;
  Object& studio = Scenes().CreateObject("GuideStudio");
  const GuidePortrait portrait = AddGuidePortrait(studio);
  const Quat facingCamera = Euler(0, 180, 0);
  // A child at local position p lands at facingCamera * (p - kOnStage) * kTrackScale. At kOnStage
  // this is zero, which puts him at the studio's origin; one unit further along x moves him 0.16
  // the other way, because the track is turned by 180 degrees.
  Object& track = studio.AddChild("Track", -(facingCamera * MenuGuide::kOnStage) * kTrackScale, facingCamera);
  track.SetLocalScale(Vec3(kTrackScale));
  portrait.model.SetLocalRotation(Euler(0, 14, 0));
  portrait.model.SetParent(&track);
  // Set after the model has its new parent, because kOffStage counts in the track's units.
  portrait.model.SetLocalPosition(MenuGuide::kOffStage);

  // The studio is not a child of the layer, so hiding the layer leaves the model and the camera as
  // they are. They are hidden separately and handed over as nodes of their own.
  view._talkingManagerModel = kit::Node(portrait.model).Hidden();
  view._talkingManagerCamera = kit::Node(portrait.camera).Hidden();
  view._talkingManagerWidget =
      kit::Image(layer, "Guide", Picture::Of(portrait.picture)).Size(720, 960).At(kBottomRight);
}

/// A speech window, the next of the guide's dialogues.
Node AddDialogue(Node window, ManagerTalking& talking, const char* key, float height, float textHeight) {
  Node plate = kit::Plate(window, key).Size(kWindowWidth, height).Hidden();
  // The name plate is 80 high and raised by 40, so half of it stands out above the window's top
  // edge.
  Node name = kit::Surface(plate, "Name", theme::kYellow, theme::kButtonShape).Size(400, 80).At(kTopLeft, kPadding, 40);
  kit::Text(name, "Guide_Name", theme::kButtonText).FontSize(34).Tint(theme::InkOn(theme::kYellow)).Fill(16, 4, 16, 14);
  kit::Text(plate, key).FontSize(42).Size(0, textHeight).FillX(kPadding, kPadding).At(kTop, 0, -64).Align(kLeft);
  // The index comes from the order of the calls: welcome 0, difficulty 1, rating 2, update 3. A
  // dialogue inserted between them shifts those after it.
  talking._dialogues.push_back(plate);
  return plate;
}

Node AddAnswers(Node dialogue) { return kit::Row(dialogue, "Answers").At(kBottomRight, -kPadding, kPadding); }

Node AddDifficultyCard(Node row, Difficulty difficulty, const char* icon) {
  // Four cards, three gaps of 16 and the padding fill the window: (1140 - 88 - 48) / 4 = 251. The
  // gap must equal the one given to the row in AddDifficultyChoice.
  constexpr Vec2 kCardSize{(kWindowWidth - 2 * kPadding - 3 * 16) / 4, 400};
  const Color color = DifficultyColor(difficulty);
  Node button = kit::BareButton(row, "Button_" + DifficultyName(difficulty), kCardSize);
  kit::Card(button, "Plain");
  // Lies over the plain card and starts hidden, so choosing a card means showing this one, with no
  // change to the plain one.
  kit::Highlight(kit::Card(button, "Chosen", Lerp(color, theme::kInk, 0.4f)).Hidden(), "Frame");
  Node disc = kit::Surface(button, "Disc", color, {.radius = theme::kRound, .shade = 0.25f});
  kit::Icon(disc.Size(120).At(kTop, 0, -22), icon, 76);
  // The name comes from the choices of the difficulty setting, so the card and the setting use the
  // same words. Each difficulty offered here needs an entry there.
  const std::string nameKey(ShownChoice(SETTING_DIFFICULTY, static_cast<int>(difficulty))->label);
  kit::Text(button, nameKey, theme::kHeading).FontSize(40).Size(0, 56).FillX(10, 10).At(kTop, 0, -150);
  kit::Text(button, DifficultyDescriptionKey(difficulty)).FontSize(26).Fill(14, 210, 14, 20).Align(kTop);
  return button;
}

void AddDifficultyChoice(Node dialogue, Introduction& introduction) {
  Introduction::View& view = introduction.view;
  Node row = kit::Row(dialogue, "Difficulties", 16).At(kTop, 0, -180);
  // Adds the card to the list of all cards and returns it, so that the view can also hold it by
  // difficulty. The list runs Zen, Easy, Normal, Hard, in the order of the calls.
  const auto add = [&](Difficulty difficulty, const char* icon, void (Introduction::*select)()) {
    Node button = AddDifficultyCard(row, difficulty, icon);
    view._allDifficultyButtons.push_back(button);
    return button.OnClick([&introduction, select] { (introduction.*select)(); });
  };
  view._difficultyZenButton = add(Difficulty::Zen, "leaf", &Introduction::SelectDifficulty_Zen);
  view._difficultyEasyButton = add(Difficulty::Easy, "coffee", &Introduction::SelectDifficulty_Easy);
  view._difficultyNormalButton = add(Difficulty::Normal, "forklift", &Introduction::SelectDifficulty_Normal);
  view._difficultyHardButton = add(Difficulty::Hard, "fire", &Introduction::SelectDifficulty_Hard);

  // The hint and the Continue button share the bottom of the window, which is why the button
  // starts hidden.
  Node hint = kit::Text(dialogue, "Guide_DifficultyHint", theme::kStrong).Tint(theme::kMuted);
  view._difficultyQuestion = hint.Size(0, 120).FillX(kPadding, kPadding).At(kBottom, 0, kPadding);
  Node next = kit::MainButton(AddAnswers(dialogue), "Button_Continue", "ContinueLabel", "check").PopIn().Hidden();
  next->Add<SetThisAsFirstSelectedObject>();
  view._difficultyContinueButton = next.OnClick([&introduction] { introduction.TalkingManagerFinishTalking(); });
}

}  // namespace

void BuildGuide(const MenuLayout& layout) {
  mainMenuManager& menu = layout.menu;
  Node layer = kit::Modal(layout.popups, "TalkingManager", kClear).Hidden();
  kit::KeepDesignWidth(layer);
  auto& talking = layer->Add<ManagerTalking>();
  menu.guide.view._talkingManager = talking;
  AddPortrait(layer, menu.guide.view);
  Node window =
      kit::Group(layer, "DialogueWindow").Size(kWindowWidth, 800).At(kBottomRight, -700, 120).PopIn().Hidden();
  menu.guide.view._talkingManagerDialogueWindow = window;

  Node answers = AddAnswers(AddDialogue(window, talking, "Guide_Welcome", 520, 270));
  // The button is named after the dialogue it leads to. TalkingManagerNext receives the button and
  // no number, so the name must stay a plain number.
  kit::MainButton(answers, std::to_string(MenuGuide::kDifficultyQuestion), "NextLabel", "arrow-right")
      .OnClick([&menu](Object& button) { menu.guide.TalkingManagerNext(button); });

  AddDifficultyChoice(AddDialogue(window, talking, "Guide_Difficulty", 780, 100), menu.introduction);

  answers = AddAnswers(AddDialogue(window, talking, "Guide_Rate", 460, 210));
  // Cancel is bound to the answer that puts the question off, so backing out never counts as a
  // yes.
  kit::SecondaryButton(answers, "Button_RateLater", "LaterLabel", "clock").Bind("Cancel").OnClick([&menu] {
    menu.questions.RateGameLater();
  });
  kit::MainButton(answers, "Button_RateNow", "RateTheGameLabel", "star").Size(520, 120).OnClick([&menu] {
    menu.questions.RateTheGameAtStart();
  });

  answers = AddAnswers(AddDialogue(window, talking, "Guide_Update", 460, 210));
  kit::SecondaryButton(answers, "Button_UpdateLater", "LaterLabel", "clock").Bind("Cancel").OnClick([&menu] {
    menu.questions.TryAgainInternetConnection();
  });
  // Without a store address the dialogue offers only Later. The address is checked once, while the
  // window is built, so one set afterwards adds no button.
  if (!menu.links.addresses.storePage.empty()) {
    kit::MainButton(answers, "Button_Update", "UpdateLabel", "download").OnClick([&menu] { menu.links.UpdateApp(); });
  }
}

}  // namespace hn
