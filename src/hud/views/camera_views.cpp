/*
 * Turns a choice of view into calls on the level's camera rig and keeps the rest in step: after
 * each change SetFirstPerson switches the head camera, the driver model and the hand icon. The
 * zoom travels between levels in the player's run data, written by KeepZoomForNextLevel and read
 * by FollowForklift. The view setters need both a rig and a forklift, which ShowDefaultView tests
 * for before it calls them.
 */
#include "hud/views/camera_views.h"

#include "engine/storage/preferences.h"
#include "forklift/forklift_controller.h"
#include "hud/hud_helpers.h"
#include "levels/camera/ui_camera_rotate_drag.h"
#include "player/player_data_manager.h"
#include "player/sound_manager.h"

namespace hn {

void CameraViews::FollowForklift() const {
  UICameraRotateDrag* rig = _level._cameraScript;
  if (!rig) return;
  rig->AssignNewFollowTarget(&_level._fController->Owner(), true);
  // Zero means that no zoom has been kept, and the rig then stays at its own size.
  if (const float zoom = Player().run._currentCameraZoom; zoom != 0) {
    rig->SetCameraSize(zoom, true);
    rig->ClearCameraSizeOverride();
  }
}

void CameraViews::KeepZoomForNextLevel() const {
  const float zoom = _level._cameraScript ? _level._cameraScript->GetCameraSize() : 0;
  if (zoom != 0) Player().run._currentCameraZoom = zoom;
}

void CameraViews::ShowDefaultView() {
  if (!_level._cameraScript || !_level._fController) return;
  // A stored 1 gives the top view and 2 the first-person view; any other value leaves the camera
  // as it is.
  if (Setting(SETTING_DEFAULT_CAMERA) == 1) SetCameraTop();
  if (Setting(SETTING_DEFAULT_CAMERA) == 2) SetCameraFPP();
}

void CameraViews::ToggleCamerasWidget() {
  if (_level._cameraScript->IsoCamera()) return SetCameraTop();
  if (_level._cameraScript->TopCamera()) return SetCameraFPP();
  SetCameraIsoInstant();
}

void CameraViews::SetCameraTop() {
  _level._cameraScript->SetTopViewKeepYawSmooth();
  SetFirstPerson(false);
}

void CameraViews::SetCameraIso() {
  _level._cameraScript->SetIsoViewKeepYawSmooth();
  SetFirstPerson(false);
}

void CameraViews::SetCameraIsoInstant() {
  _level._cameraScript->SetIsoViewInstantKeepYaw();
  SetFirstPerson(false);
}

void CameraViews::SetCameraFPP() {
  _level._cameraScript->SetFppView();
  SetFirstPerson(true);

  auto& preferences = App().Get<Preferences>();
  // The hand icon appears on the first visit to this view only. The key is saved at once, and
  // SetFirstPerson hides the icon on leaving.
  if (preferences.HasKey("HandShown")) return;
  _handIconInFPPView->SetActive(true);
  preferences.SetString("HandShown", "Yes");
  preferences.Save();
}

void CameraViews::SetFirstPerson(bool firstPerson) {
  Sound().PlayClick();
  _level._fController->_headCameraTransform->SetActive(firstPerson);
  firstPerson ? HideDriver() : ShowDriver();
  if (!firstPerson) _handIconInFPPView->SetActive(false);
}

void CameraViews::ShowDriver() const { SetActiveSafe(_level._fController->_driverModel, true); }

void CameraViews::HideDriver() const { SetActiveSafe(_level._fController->_driverModel, false); }

std::string CameraViews::GetCurrentCameraAnalyticsString() const {
  const UICameraRotateDrag* rig = _level._cameraScript;
  if (!rig) return "unknown";
  return rig->TopCamera() ? "top" : rig->FppCamera() ? "fpp" : "iso";
}

}  // namespace hn
