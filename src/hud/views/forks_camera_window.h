#pragma once

#include <vector>

#include "engine/ui/widget.h"
#include "forklift/fork_views.h"
#include "hud/level/active_level.h"
#include "hud/level/guidance_arrow.h"

namespace hn {

/// The small window that looks along the forks or out of the back. Its state is kept from level to level.
class ForksCameraWindow {
public:
  struct View {
    /// The frame around the camera's picture. Its parent spans the screen.
    Handle<Widget> _mirrorOverlay;
    Handle<Widget> _mirrorButton_1;
    Handle<Widget> _mirrorButton_2;
    // These move aside for the window.
    Handle<Object> cameraButton;
    Handle<Object> noticeLayer;
  } view;

  Handle<Object> _cameraForks;          ///< The forklift's camera on the mast.
  bool _forksCameraStillLocked = true;  ///< Until the start pop-up closes.

  ForksCameraWindow(Component& host, const ActiveLevel& level, const GuidanceArrow& arrow)
      : _host(host), _level(level), _arrow(arrow) {}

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
  /// Keeps the window clear of the floor ahead of the forks, and the frame on the picture when the screen changes its
  /// shape.
  void Update();

private:
  Object* Rear() const;
  bool IsOn() const;
  void Show(bool on);
  void SwitchOn(float buttonAlpha);
  void SetSide(bool rear);
  void TweenMirrorButtonsOut() const;
  void SaveTemporaryElements() const;
  /// The floor ahead of the forks, and the way to the goal when there is one.
  std::vector<Sightline> Sightlines() const;

  Component& _host;
  const ActiveLevel& _level;
  const GuidanceArrow& _arrow;
  bool _forksCameraWasOn = false;
  bool _forksCameraSetToRear = false;
  bool _onLeft = false;
};

}  // namespace hn
