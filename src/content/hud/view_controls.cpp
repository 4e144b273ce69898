/*
 * Puts the buttons for looking around on the HUD: the forks camera window, the swipe hint, pause,
 * the camera buttons and the HUD toggle. A click goes straight to a member of UIManager, and the
 * nodes are kept in the views of such members, which is how game code reaches them later. The
 * camera buttons hang under the panel's OnScreenButtons and not under the hud node, so that node
 * has to exist before AddViewControls runs.
 */
#include "content/hud/screens.h"

namespace hn::hud {
namespace {

using namespace kit;

constexpr float kCornerInset = 84;

// The window starts hidden. Its close button and Button_ForksCamera call the same
// ToggleForksCamera, so one click handler serves for both opening and closing.
void AddForksCameraWindow(Node hud, UIManager& ui) {
  Node frame = Surface(hud, "MirrorOverlay", kClear, {.radius = 14}).Size(480, 210).Hidden();
  // A negative fill reaches beyond the frame, here by 9 on each side, so the thick border lies
  // around the picture and not over it.
  Surface(frame, "Bezel", kClear, {.radius = 22}).Fill(-9).Border(theme::kInk, 12);
  Surface(frame, "Line", kClear, {.radius = 24}).Fill(-11).Border(kWhite.WithAlpha(0.55f), 4);

  Node side = HudButton(frame, "Button_MirrorSide", "swap-vertical", theme::kTouch).On(kTopRight, -170, 14);
  KeyHint(side.Bind(Key::X).OnClick(Call(ui.forksCamera, &ForksCameraWindow::ForksCameraToggleFrontRear)), "X");
  Node close = HudButton(frame, "Button_MirrorClose", "close", theme::kTouch).On(kTopRight, -50, 14);
  close.OnClick(Call(ui.forksCamera, &ForksCameraWindow::ToggleForksCamera));

  ui.forksCamera.view._mirrorOverlay = frame;
  ui.forksCamera.view._mirrorButton_1 = side;
  ui.forksCamera.view._mirrorButton_2 = close;
}

Node AddLookAroundHint(Node hud) {
  Node hint = Group(hud, "HandHint").Size(600, 220).At(0, 40).Hidden();
  auto& swipe = Icon(hint, "cursor-pointer", 130)
                    .Prepare<PositionTween>("", Vec3(-120, 40, 0), Vec3(120, 40, 0), 0.8f, Ease::InOutSine);
  // Going back and forth keeps the finger from jumping from x 120 to -120 after each swipe.
  swipe.repeat = PreparedTween::Repeat::kPingPong;
  swipe.SetEnabled(true);
  Text(hint, "Hud_LookAround", theme::kOverScene).FontSize(40).At(kBottom);
  auto& fade = hint.Prepare<AlphaTween>("", 1.0f, 0.0f, 0.6f);
  // With this delay and a length of 0.6, the hint is fully transparent 4.6 after the fade starts.
  fade.delay = 4;
  fade.SetEnabled(true);
  return hint;
}

}  // namespace

void AddHudToggle(Node root, UIManager& ui) {
  Node toggle = HudButton(root, "Button_HudToggle", "layers-off", theme::kTouch).At(kTopLeft, 440, -28);
  KeyHint(toggle.Bind(Key::Tab).OnClick(Call(ui.status, &StatusBar::HudToggle)), "Tab");
  ui.status.view.hudToggleButton = toggle;
  ui.status.view.hudToggleIcon = toggle["Icon"];
}

void AddViewControls(Node hud, UIManager& ui) {
  AddForksCameraWindow(hud, ui);
  ui.views._handIconInFPPView = AddLookAroundHint(hud);

  Node pause = HudButton(hud, "Button_Pause", "pause", theme::kTouch).On(kTopRight, -kCornerInset, -kCornerInset);
  KeyHint(pause.Bind(Key::Escape).OnClick(Call(ui.pause, &PauseScreen::TogglePauseWidget)), "Esc");
  PadHint(pause, "Start").On(kBottom);
  ui.status.view.pauseButton = pause;

  // The camera button's two places count from this point.
  Node corner = Group(*ui.panel.view.OnScreenButtons, "ViewButtons").Size(0).At(kTopRight, 62, 72 - kCornerInset);
  // The corner point is at (62, -12), so this button lands at (-213, -84), level with the pause
  // button. The forks camera button lands at x 62 - 62 - 84 = -84, in the pause button's column.
  Node camera = HudButton(corner, "Button_Camera", "video", theme::kTouch).At(-275, -72);
  KeyHint(camera.Bind(Key::C).OnClick(Call(ui.views, &CameraViews::ToggleCamerasWidget)), "C");
  Node forksCamera = HudButton(corner, "Button_ForksCamera", "eye", theme::kTouch).At(-62 - kCornerInset, -214);
  KeyHint(forksCamera.Bind(Key::V).OnClick(Call(ui.forksCamera, &ForksCameraWindow::ToggleForksCamera)), "V");
  ui.forksCamera.view.cameraButton = camera;
  ui.panel.view.groups[CTRL_CAMERA_SWITCH] = {camera};
  ui.panel.view.groups[CTRL_FORKS_CAMERA] = {forksCamera};

  Node finish = HudButton(hud, "Button_DebugFinish", "flag-checkered", theme::kTouch).At(kTopLeft, 580, -28).Hidden();
  ui.debug.finishButton = finish.OnClick(Call(ui.debug, &DebugHooks::DebugFinishLevel));
}

}  // namespace hn::hud
