#pragma once

#include <vector>

#include "core/start_order.h"
#include "engine/physics/rigid_body.h"
#include "forklift/follow_camera.h"
#include "forklift/fork_views.h"
#include "forklift/forklift_controls.h"
#include "forklift/forklift_drive.h"
#include "forklift/forklift_forks.h"
#include "forklift/forklift_look_at.h"
#include "forklift/forklift_sounds.h"
#include "forklift/forklift_stats.h"
#include "forklift/forklift_steering.h"

namespace hn {

class CustomizationComponent;

/// The drivable forklift. It binds itself to the HUD on its first frame, and from then on hands the held controls to
/// its collaborators in every physics step.
class Forklift_Controller : public Component {
public:
  ForkliftStats stats;
  ForkliftSounds sounds;
  ForkliftSteering steering;
  ForkliftDrive drive{stats, sounds};
  ForkliftForks forks{stats, sounds};
  ForkliftLookAt lookAt;

  int _forkliftId = 0;
  /// A display piece, which binds itself to nothing.
  bool _isInMenu = false;
  bool _isControlled = false;
  Handle<RigidBody> _rb;
  Handle<CustomizationComponent> _customizationComponent;
  Handle<CustomizationComponent> _driverCustomizationComponent;

  // Parts that the HUD shows, hides and aims. All but the driver start hidden.
  Handle<Object> _arrow;                    ///< The guidance arrow; it points along its z axis.
  Handle<Object> Magnet;                    ///< The magnet's reach.
  Handle<Object> _headCameraTransform;      ///< The first-person camera.
  Handle<Object> _headCameraRearTransform;  ///< The rear camera.
  Handle<Object> _forksCameraTransform;     ///< "CameraForks".
  Handle<Object> _driverModel;
  /// What the camera follows while the truck reverses.
  Handle<Object> _reverseTargetTransform;

  // Exhaust, left out at low quality.
  Handle<Object> _smoke;
  std::vector<Handle<Object>> _smokeArray;

  // Looked up on the first frame unless they are set.
  Handle<IForkliftControls> _uiManager;
  Handle<IFollowCamera> _cameraScript;

  void EnterForklift();
  void ActivateControl();
  /// Switches the engine off and freezes the truck where it stands.
  void DeactivateControl();
  /// Body and carriage back to where they stood on the first frame, with the engine started again.
  void Restart();

  void OnCreate() override;
  int StartOrder() const override { return start_order::kForklift; }
  void OnFirstFrame() override;
  void OnFixedStep() override;
  void OnUpdate() override;

private:
  void HideSmoke();
  void StartEngine();

  ForkViews _views;
  Vec3 _startPos{0};
  Quat _startRot = kNoRotation;
  Vec3 _widelkiStartPos{0};
  Quat _widelkiStartRot = kNoRotation;
  bool _isMainMenuScene = false;
  bool _isTutorialScene = false;
};

}  // namespace hn
