#include "content/figures/figures.h"
#include "content/hud/screens.h"

namespace hn::hud {
namespace {

using namespace kit;

// The guide stands at the bottom between the truck and the fork buttons, and speaks from the top left: the truck
// keeps the middle of the screen, and what it drives to lies ahead of it, up and to the right.
constexpr float kGuideX = 300;  // From the middle of the screen.
constexpr Vec2 kGuideSize{400, 533};
constexpr Vec2 kWindowCorner{40, -72};

/// A plate at the top left with the guide's name on it, and a row for the answers along its bottom.
Node SpeechPlate(Node parent, ManagerTalking& talking, const char* text, Vec2 size) {
  Node plate = Plate(parent, "Dialogue" + std::to_string(talking._dialogues.size()))
                   .Size(size.x, size.y)
                   .At(kTopLeft, kWindowCorner.x, kWindowCorner.y)
                   .Hidden();
  Node name = Surface(plate, "Name", theme::kYellow, theme::kButtonShape).Size(420, 84).At(kTopLeft, 48, 44);
  Text(name, "Tutorial_GuideName", theme::kButtonText).FontSize(36).Fill(20, 4, 20, 14).Tint(theme::kInk);
  Text(plate, text).FontSize(40).Fill(56, 64, 56, 190).Align(kLeft);
  talking._dialogues.push_back(plate);
  return Row(plate, "Answers").At(kBottom, 0, 48);
}

void GotIt(Node answers, Tutorial& tutorial) {
  MainButton(answers, "Button_GotIt", "Tutorial_GotIt", "check").OnClick(Call(tutorial, &Tutorial::HidePopup));
}

/// What the guide says himself, in his window; by pop-up id from 0.
void AddDialogues(Node window, ManagerTalking& talking, Tutorial& tutorial) {
  // The welcome asks how to steer, since closing it is what puts the chosen controls on the screen.
  Node schemes = SpeechPlate(window, talking, "Tutorial_Welcome", {1060, 440});
  const auto scheme = [&](const char* name, const char* label, const char* icon, void (Tutorial::*choose)()) {
    return MainButton(schemes, name, label, icon).Size(300, 120).OnClick(Call(tutorial, choose));
  };
  scheme("Button_UseWheel", "WheelLabel", "steering", &Tutorial::SetControlsToWheel);
  scheme("Button_UseButtons", "ButtonsLabel", "code-tags", &Tutorial::SetControlsToButtons);
  tutorial.GamepadControlsIconInTutorial =
      scheme("Button_UseGamepad", "GamepadLabel", "gamepad-variant", &Tutorial::SetControlsToGamepad)
          .FocusFirst()
          .Hidden();

  Node sound = SpeechPlate(window, talking, "Tutorial_Controls", {1000, 400});
  SecondaryButton(sound, "Button_SoundOff", "Tutorial_SoundOff", "volume-off")
      .OnClick(Call(tutorial, &Tutorial::DisableSoundAndMusic));
  MainButton(sound, "Button_SoundOn", "Tutorial_SoundOn", "volume-high")
      .OnClick(Call(tutorial, &Tutorial::EnableSoundAndMusic));

  // Narrow, so that the truck and the pallet ahead of it stay in sight, and the fork buttons beside the guide.
  GotIt(SpeechPlate(window, talking, "Tutorial_Lift", {720, 660}), tutorial);
}

/// The cues along the way, which come without the guide: a note of his on the same place, by pop-up id from 3.
void AddNotes(Node layer, ManagerTalking& talking, Tutorial& tutorial) {
  for (const char* text : {"Tutorial_Turn", "Tutorial_Views"}) {
    GotIt(SpeechPlate(layer, talking, text, {720, 640}), tutorial);
  }
}

/// Shown with the basic controls: where to steer with a finger.
void AddSteeringPointer(Node layer, ManagerTalking& talking, Tutorial& tutorial) {
  Node pointers = Group(layer, "ControlPointers").Hidden();
  talking._additionalElementsToShow.resize(talking._dialogues.size());
  talking._additionalElementsToShow[1] = pointers;

  // Between the steering below it and the button that chooses the steering above.
  Node popup = Glass(pointers, "SteeringPopup").Size(360, 96).Radius(48).At(kBottomLeft, 70, 330);
  popup.Border(theme::kYellow, 4).Throb(1.04f);
  IconText(popup, Picture::Icon("arrow-down-bold"), "Tutorial_SteerHere", theme::kStrong, 260);
  tutorial._steeringPopupOnHUD = popup;
}

}  // namespace

void AddTutorialGuide(Node root, UIManager& ui) {
  Node layer = Modal(root, "TalkingManager", theme::kScrim.WithAlpha(0.35f)).Hidden();
  auto& talking = layer->Add<ManagerTalking>();

  // Puts the guide's place on stage at the bottom of the screen; he comes on from beyond the right edge.
  const Vec3 stage = Vec3(kGuideX, 0, 0) - TutorialGuide::kOnStage;
  Node wings = Group(layer, "Wings").Size(0).At(kBottom, stage.x, stage.y);
  Node guide = Group(wings, "Guide").Size(0);
  guide->SetLocalPosition(TutorialGuide::kOffStage);
  kit::Image(guide, "Portrait", Picture::Of(AddGuidePortrait(*layer).picture))
      .Size(kGuideSize.x, kGuideSize.y)
      .At(kBottom);

  Node window = Group(layer, "DialogueWindow").Hidden();
  AddDialogues(window, talking, ui.tutorial);
  AddNotes(layer, talking, ui.tutorial);
  AddSteeringPointer(layer, talking, ui.tutorial);
  ui.tutorial.guide.view = {talking, guide, window};
}

}  // namespace hn::hud
