/*
 * Builds the briefing popup shown at level start and the question asked about a detected gamepad,
 * then stores their roots with the collaborators that control them.
 */
#include "content/hud/screens.h"

namespace hn::hud {
namespace {

using namespace kit;

// "Cancel" is bound to No, so backing out of the question counts as declining; Yes has no binding
// here.
void AddGamepadQuestion(Node root, GamepadControls& gamepad) {
  const PopupParts popup = Popup(root, "GamepadDetectedPopup", "Hud_GamepadFound", {1040, 660});
  Image(popup.body, "Gamepad", Art("gamepad")).Size(400, 250).At(kTop);
  Text(popup.body, "Hud_GamepadQuestion", theme::kStrong).Size(900, 90).At(kBottom);
  Node no = SecondaryButton(popup.buttons, "Button_GamepadNo", "NoLabel", "close").Bind("Cancel").ClickSound();
  no.OnClick(Call(gamepad, &GamepadControls::GamepadDetectedPopup_Question_No));
  Node yes = MainButton(popup.buttons, "Button_GamepadYes", "YesLabel", "check").ClickSound();
  yes.OnClick(Call(gamepad, &GamepadControls::GamepadDetectedPopup_Question_Yes));
  gamepad.detectedPopup = popup.root;
}

}  // namespace

void AddStartPopups(Node root, UIManager& ui) {
  const PopupParts popup = Popup(root, "LevelStartPopup", "", {1120, 870}, theme::kSlate);
  // The popup's own title doubles as the briefing's level name, which is why it is created without
  // text.
  ui.startPopup.view = {popup.root, AddBriefing(popup.body, popup.title, ChallengeScreen::Start)};
  // Back, and with it "Cancel", leaves through LevelExit::RestartGame, while Start goes to
  // HidePopup.
  SecondaryButton(popup.buttons, "Button_StartBack", "BackLabel", "arrow-left")
      .Bind("Cancel")
      .ClickSound()
      .OnClick(Call(ui.exit, &LevelExit::RestartGame));
  MainButton(popup.buttons, "Button_Start", "StartLabel", "play").OnClick(Call(ui.startPopup, &StartPopup::HidePopup));
  AddGamepadQuestion(root, ui.gamepad);
}

}  // namespace hn::hud
