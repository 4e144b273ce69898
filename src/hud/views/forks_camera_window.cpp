/*
 * Frames the picture of a second camera, at the forks or at the rear, and keeps the frame and the
 * buttons around it in step. Switching on or off goes through Show; SwitchOn also lights the
 * window's buttons, schedules their fading and remembers that the window was on. That memory lets
 * RestoreForksCamera undo DisableForksCamera, while the stored preferences carry the state into
 * later levels.
 */
#include "hud/views/forks_camera_window.h"

#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "forklift/forklift_controller.h"
#include "hud/hud_helpers.h"

namespace hn {
namespace {

constexpr Vec3 kCameraButtonHome{-275, -72, 0};
/// From the window's top left corner to the camera button's middle, which stands beside it, below the banners that
/// pass along the top.
constexpr Vec3 kCameraButtonAside{-84, -50, 0};
constexpr float kButtonsLinger = 2;
constexpr float kButtonsFadeSeconds = 2;
constexpr float kButtonsRestAlpha = 0.2f;

}  // namespace

Object* ForksCameraWindow::Rear() const {
  return _level._fController ? _level._fController->_headCameraRearTransform.Get() : nullptr;
}

// The frame's own active state serves as the on/off flag.
bool ForksCameraWindow::IsOn() const { return view._mirrorOverlay->Owner().IsActive(); }

void ForksCameraWindow::Show(bool on) {
  SetActiveSafe(_cameraForks, on && !_forksCameraSetToRear);
  SetActiveSafe(Rear(), on && _forksCameraSetToRear);
  view._mirrorOverlay->Owner().SetActive(on);
  // The home position holds when the window is off, since Update then returns at once. When it is
  // on, Update moves the button beside the window.
  view.cameraButton->SetLocalPosition(kCameraButtonHome);
  Update();
}

void ForksCameraWindow::SwitchOn(float buttonAlpha) {
  if (!_cameraForks) return;
  Show(true);
  _forksCameraWasOn = true;
  for (Widget* button : {view._mirrorButton_1, view._mirrorButton_2}) {
    // A fade still running would go on changing the alpha that is set next.
    StopTweens(button->Owner());
    button->alpha = buttonAlpha;
  }
  // Cancelling first restarts the wait: switched on at 0 s and again at 1.5 s, the buttons begin
  // to fade at 3.5 s, not at 2 s.
  _host.CancelCall("TweenMirrorButtonsOut");
  _host.CallLater("TweenMirrorButtonsOut", kButtonsLinger, [this] { TweenMirrorButtonsOut(); });
}

void ForksCameraWindow::EnableForksCamera() { SwitchOn(0.9f); }

void ForksCameraWindow::RestoreForksCamera() {
  if (_forksCameraWasOn) EnableForksCamera();
}

void ForksCameraWindow::ToggleForksCamera() {
  if (_forksCameraStillLocked) return;
  log::Info("ForksCamera_1");
  if (IsOn()) {
    Show(false);
    // Cleared because the player chose to close the window, so RestoreForksCamera leaves it
    // closed. DisableForksCamera keeps the flag.
    _forksCameraWasOn = false;
  } else {
    SwitchOn(0.8f);
    log::Info("ForksCamera_2");
  }
  log::Info("ForksCamera_3");
  SaveTemporaryElements();
}

void ForksCameraWindow::SetSide(bool rear) {
  _forksCameraSetToRear = rear;
  EnableForksCamera();
}

void ForksCameraWindow::TweenMirrorButtonsOut() const {
  for (Widget* button : {view._mirrorButton_1, view._mirrorButton_2}) {
    FadeTo(*button, kButtonsRestAlpha, kButtonsFadeSeconds);
  }
}

void ForksCameraWindow::SaveTemporaryElements() const {
  auto& preferences = App().Get<Preferences>();
  preferences.SetInt("cameraForks", IsOn());
  if (IsOn()) preferences.SetInt("cameraForksSetToRear", _forksCameraSetToRear);
  preferences.Save();
}

void ForksCameraWindow::LoadTemporaryElements() {
  DisableForksCamera();
  if (_level.Is(LevelKind::Tutorial)) return;
  const auto& preferences = App().Get<Preferences>();
  // The side is read before the window goes on, because Show picks the camera by this flag.
  _forksCameraSetToRear = preferences.GetInt("cameraForksSetToRear") == 1;
  if (preferences.GetInt("cameraForks") == 1) EnableForksCamera();
}

void ForksCameraWindow::Update() {
  if (!IsOn()) return;
  Object* shown = _forksCameraSetToRear ? Rear() : _cameraForks.Get();
  Camera* camera = shown ? shown->GetInChildren<Camera>() : nullptr;
  if (!camera) return;
  Object& frame = view._mirrorOverlay->Owner();
  const Vec2 screen = frame.GetInParents<UiRoot>()->Size();
  const auto& window = camera->viewport;
  view._mirrorOverlay->size = Vec2(window.width, window.height) * screen;
  // Viewport coordinates start at a corner, the frame's at the middle of the screen. On a 1000 by
  // 600 screen, a viewport at (0.7, 0.6) sized 0.3 by 0.3 gives a frame of 300 by 180 centred on
  // (350, 150).
  frame.SetLocalPosition(Vec3((Vec2(window.x + window.width / 2, window.y + window.height / 2) - 0.5f) * screen, 0));

  // The button's group hangs from the top right corner of the screen, the window from its middle.
  const Vec3 corner = frame.LocalPosition() + Vec3(-window.width, window.height, 0) * Vec3(screen, 0) / 2.0f;
  const Vec3 group = Vec3(screen / 2.0f, 0) + view.cameraButton->Parent()->LocalPosition();
  // In that example the window's top left corner is (200, 240), so the button belongs at (116,
  // 190) from the middle of the screen. Subtracting the group's place makes this local to its
  // parent.
  view.cameraButton->SetLocalPosition(corner + kCameraButtonAside - group);
}

}  // namespace hn
