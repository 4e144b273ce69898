#pragma once

#include "engine/ui/widget.h"
#include "hud/level/active_level.h"

namespace hn {

/// The small window that looks along the forks or out of the back. Its state is kept from level to level.
class ForksCameraWindow {
public:
  struct View {
    /// The frame around the camera's picture. Its parent spans the screen.
    Handle<Widget> _mirrorOverlay;
    Handle<Widget> _mirrorButton_1;
    Handle<Widget> _mirrorButton_2;
    /// It moves aside for the window.
    Handle<Object> cameraButton;
  } view;

  Handle<Object> _cameraForks;          ///< The forklift's camera on the mast.
  bool _forksCameraStillLocked = true;  ///< Until the start pop-up closes.

  ForksCameraWindow(Component& host, const ActiveLevel& level) : _host(host), _level(level) {}

  /// The player's switch; it also stores the state.
  void ToggleForksCamera();
  void EnableForksCamera();
  /// For as long as a screen covers the HUD.
  void DisableForksCamera() { Show(false); }
  void RestoreForksCamera();

  void ForksCameraSetToRear() { SetSide(true); }
  void ForksCameraSetToFront() { SetSide(false); }
  void ForksCameraToggleFrontRear() { SetSide(!_forksCameraSetToRear); }

  void LoadTemporaryElements();
  /// Keeps the frame on the camera's picture.
  void Update();

private:
  Object* Rear() const;
  bool IsOn() const;
  void Show(bool on);
  void SwitchOn(float buttonAlpha);
  void SetSide(bool rear);
  void TweenMirrorButtonsOut() const;
  void SaveTemporaryElements() const;

  Component& _host;
  const ActiveLevel& _level;
  bool _forksCameraWasOn = false;
  bool _forksCameraSetToRear = false;
};

}  // namespace hn
