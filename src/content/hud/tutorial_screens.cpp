#include "content/figures/figures.h"
#include "content/hud/screens.h"

namespace hn::hud {
namespace {

using namespace kit;

constexpr Vec2 kWindowSize{1180, 460};

/// What the guide says, over a row for the answers.
Node AddDialogue(Node window, ManagerTalking& talking, const char* text) {
  Node dialogue = Group(window, "Dialogue" + std::to_string(talking._dialogues.size())).Hidden();
  dialogue->GetOrAdd<Widget>();
  Text(dialogue, text).FontSize(42).Fill(56, 56, 56, 190).Align(kLeft);
  talking._dialogues.push_back(dialogue);
  return Row(dialogue, "Answers").At(kBottom, 0, 48);
}

void AddDialogues(Node window, ManagerTalking& talking, Tutorial& tutorial) {
  Node sound = AddDialogue(window, talking, "Tutorial_Welcome");
  SecondaryButton(sound, "Button_SoundOff", "Tutorial_SoundOff", "volume-off")
      .OnClick(Call(tutorial, &Tutorial::DisableSoundAndMusic));
  MainButton(sound, "Button_SoundOn", "Tutorial_SoundOn", "volume-high")
      .OnClick(Call(tutorial, &Tutorial::EnableSoundAndMusic));

  Node schemes = AddDialogue(window, talking, "Tutorial_Controls");
  const auto scheme = [&](const char* name, const char* label, const char* icon, void (Tutorial::*choose)()) {
    return MainButton(schemes, name, label, icon).Size(345, 120).OnClick(Call(tutorial, choose));
  };
  scheme("Button_UseWheel", "WheelLabel", "steering", &Tutorial::SetControlsToWheel);
  scheme("Button_UseButtons", "ButtonsLabel", "code-tags", &Tutorial::SetControlsToButtons);
  tutorial.GamepadControlsIconInTutorial =
      scheme("Button_UseGamepad", "GamepadLabel", "gamepad-variant", &Tutorial::SetControlsToGamepad)
          .FocusFirst()
          .Hidden();

  Node lift = AddDialogue(window, talking, "Tutorial_Lift");
  MainButton(lift, "Button_GotIt", "Tutorial_GotIt", "check").OnClick(Call(tutorial, &Tutorial::HidePopup));
}

Node Pointer(Object& control, float radius) {
  Node pointer =
      Surface(control, "Pointer", kClear, {.radius = radius}).Fill(-10).Border(theme::kYellow, 8).Throb().Hidden();
  // The ring goes round the button's face, but its key cap stays readable on top.
  if (Object* cap = control.Find("KeyHint")) cap->SetSiblingIndex(control.ChildCount() - 1);
  return pointer;
}

}  // namespace

void AddTutorialHints(Node hud, UIManager& ui) {
  Node hint = Glass(hud, "TutorialHint").Size(880, 130).Radius(36).Border(theme::kYellow, 4).At(kBottom, 0, 110);
  ui.hints.view = {._steeringPopupOnHUD = hint.PopIn().Hidden(),
                   .text = Text(hint, "", theme::kStrong).FontSize(36).Fill(32, 10, 32, 10),
                   .drive = Pointer(*ui.hands.gasButton, 48),
                   .reverse = Pointer(*ui.hands.brakeButton, 48),
                   .raise = Pointer(*ui.panel.view.groups[CTRL_FORK_UPDOWN].front(), theme::kRound),
                   .lower = Pointer(*ui.panel.view.groups[CTRL_FORK_UPDOWN].back(), theme::kRound)};
}

void AddTutorialGuide(Node root, UIManager& ui) {
  Node layer = Modal(root, "TalkingManager", theme::kScrim.WithAlpha(0.35f)).Hidden();
  auto& talking = layer->Add<ManagerTalking>();

  // Puts the guide's place on stage at the bottom of the screen, right of the window.
  const Vec3 stage = Vec3(620, 0, 0) - TutorialGuide::kOnStage;
  Node wings = Group(layer, "Wings").Size(0).At(kBottom, stage.x, stage.y);
  Node guide = Group(wings, "Guide").Size(0);
  guide->SetLocalPosition(TutorialGuide::kOffStage);
  kit::Image(guide, "Portrait", Picture::Of(AddGuidePortrait(*layer).picture)).Size(630, 840).At(kBottom);

  Node window =
      Plate(layer, "DialogueWindow").Size(kWindowSize.x, kWindowSize.y).At(kBottom, -280, 90).PopIn().Hidden();
  Node name = Surface(window, "Name", theme::kYellow, theme::kButtonShape).Size(420, 84).At(kTopLeft, 48, 44);
  Text(name, "Tutorial_GuideName", theme::kButtonText).FontSize(36).Fill(20, 4, 20, 14).Tint(theme::kInk);
  AddDialogues(window, talking, ui.tutorial);
  ui.tutorial.guide.view = {talking, guide, window};
}

}  // namespace hn::hud
