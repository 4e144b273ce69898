/*
 * Builds the popup that stops a level after too many crashes and offers two ways on: restart
 * through `ui.exit`, or pay through `ui.crashFail` to clear the crashes.
 */
#include "content/hud/screens.h"

namespace hn::hud {

using namespace kit;

void AddCrashFailScreen(Node root, UIManager& ui) {
  const PopupParts popup = Popup(root, "CrashFailScreen", "Hud_CrashFailTitle", {1100, 680}, theme::kRed);
  Image(popup.body, "Icon", Art("crash")).Size(220).At(kTop);
  Text(popup.body, "Hud_CrashFailBody", theme::kStrong).Size(940, 150).At(kBottom);
  // The buttons wait 0.2 s and grow for 0.35 s, so they reach full size 0.55 s after the tween
  // starts.
  popup.buttons.Prepare<ScaleTween>("TweenSummaryButtonsIn_CrashPosition", Vec3(0), Vec3(1), 0.35f, Ease::OutBack)
      .delay = 0.2f;

  Node restart = SecondaryButton(popup.buttons, "Button_Restart", "RestartLabel", "reload");
  restart.OnClick(Call(ui.exit, &LevelExit::LevelRestartFromSummary));
  // Takes the focus although it stands second in the row.
  Node pay = AddOfferButton(popup.buttons, "Button_PayToContinue", {540, 120}, theme::kGreen).FocusFirst();
  pay.OnClick(Call(ui.crashFail, &CrashFailScreen::ClearCrashesFromFail_UsingCash));
  Text(pay, "Hud_DriveOn", theme::kHeading).FontSize(40).Fill(24, 8, 260, 18);
  Node price = Chip(pay, "Price", art::Cash()).Size(220, 68).At(kRight, -20, 5);

  // Filled by position, so the order must follow the members of the view.
  ui.crashFail.view = {popup.root, pay, price,
                       Chip(popup.root, "_crashFailedCashRoot", art::Cash()).At(kTopRight, -40, -40)};
}

}  // namespace hn::hud
