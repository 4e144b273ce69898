#pragma once

namespace hn {

/// What the cameras need of the HUD: whether a finger on the screen is theirs. Looked for on "UI Root".
class ICameraGate {
public:
  virtual ~ICameraGate() = default;

  /// Dragging and zooming are blocked: a pop-up, the pause screen or the summary is up.
  virtual bool IsCameraControlLocked() const = 0;
  /// Some on-screen control is held.
  virtual bool GetTouchingControls() const = 0;
};

}  // namespace hn
