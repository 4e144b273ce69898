/*
 * Wraps an input asset parsed from JSON so that code reaches its actions through typed accessors
 * instead of by name. Construction parses the text, finds the two action maps, then binds each
 * named action to a method of the matching receiver interface and keeps a reference to it. UI()
 * and Gameplay() hand out light views that lead back to those references. The references are
 * looked up once and belong to the wrapper, so the wrapper must outlive its views and stay
 * undisposed while they are in use.
 */
#pragma once

#include <memory>

#include "engine/input/input_action.h"
#include "engine/input/input_map_view.h"

namespace hn {

/// The game's named actions, disabled until enabled. "UI" serves the screens. "Gameplay" serves gamepads alone: keys
/// and fingers drive through the HUD's own controls.
class HN_InputActions {
public:
  // What a receiver of the UI map implements. The methods are pure virtual, so a class that cares
  // about one action still has to define the others, if only with empty bodies. A new action needs
  // a method here, an accessor in UIActions, a bound reference below and an entry in the asset.
  class IUIActions {
  public:
    virtual ~IUIActions() = default;
    virtual void OnSubmit(const InputAction& context) = 0;
    virtual void OnNavigate(const InputAction& context) = 0;
    virtual void OnCancel(const InputAction& context) = 0;
    virtual void OnStart(const InputAction& context) = 0;
    virtual void OnSelect(const InputAction& context) = 0;
    virtual void OnButtonNorth(const InputAction& context) = 0;
    virtual void OnButtonWest(const InputAction& context) = 0;
    virtual void OnBumperLeft(const InputAction& context) = 0;
    virtual void OnBumperRight(const InputAction& context) = 0;
    virtual void OnForkliftRotate(const InputAction& context) = 0;
  };

  // The same contract for the gameplay map, with its accessors in GameplayActions. Adding a method
  // here breaks the build of each concrete receiver until it defines it.
  class IGameplayActions {
  public:
    virtual ~IGameplayActions() = default;
    virtual void OnSteer(const InputAction& context) = 0;
    virtual void OnForkLift(const InputAction& context) = 0;
    virtual void OnForkShift(const InputAction& context) = 0;
    virtual void OnAccelerate(const InputAction& context) = 0;
    virtual void OnBrake(const InputAction& context) = 0;
    virtual void OnCameraZoom(const InputAction& context) = 0;
    virtual void OnCameraRotate(const InputAction& context) = 0;
    virtual void OnPause(const InputAction& context) = 0;
    virtual void OnToggleCameras(const InputAction& context) = 0;
    virtual void OnShoulderLeft(const InputAction& context) = 0;
    virtual void OnShoulderRight(const InputAction& context) = 0;
    virtual void OnToggleForksCamera(const InputAction& context) = 0;
    virtual void OnToggleRotation(const InputAction& context) = 0;
    virtual void OnToggleRotationFront(const InputAction& context) = 0;
    virtual void OnLightsToggle(const InputAction& context) = 0;
  };

  // A view made on demand: it holds a pointer to the wrapper and no actions of its own, so copies
  // are cheap and lead to the same actions. The base works on the wrapper's m_UI. As a nested
  // class it may read the wrapper's private members.
  class UIActions : public InputMapView<IUIActions> {
  public:
    explicit UIActions(HN_InputActions& owner) : InputMapView(owner.m_UI), _owner(&owner) {}

    InputAction& Submit() const { return _owner->m_UI_Submit; }
    InputAction& Navigate() const { return _owner->m_UI_Navigate; }
    InputAction& Cancel() const { return _owner->m_UI_Cancel; }
    InputAction& Start() const { return _owner->m_UI_Start; }
    InputAction& Select() const { return _owner->m_UI_Select; }
    InputAction& ButtonNorth() const { return _owner->m_UI_ButtonNorth; }
    InputAction& ButtonWest() const { return _owner->m_UI_ButtonWest; }
    InputAction& BumperLeft() const { return _owner->m_UI_BumperLeft; }
    InputAction& BumperRight() const { return _owner->m_UI_BumperRight; }
    InputAction& ForkliftRotate() const { return _owner->m_UI_ForkliftRotate; }

  private:
    HN_InputActions* _owner;
  };

  // Built like UIActions, over m_Gameplay. Its accessors are const yet return mutable actions,
  // because constness covers the view and not what it points to.
  class GameplayActions : public InputMapView<IGameplayActions> {
  public:
    explicit GameplayActions(HN_InputActions& owner) : InputMapView(owner.m_Gameplay), _owner(&owner) {}

    InputAction& Steer() const { return _owner->m_Gameplay_Steer; }
    InputAction& ForkLift() const { return _owner->m_Gameplay_ForkLift; }
    InputAction& ForkShift() const { return _owner->m_Gameplay_ForkShift; }
    InputAction& Accelerate() const { return _owner->m_Gameplay_Accelerate; }
    InputAction& Brake() const { return _owner->m_Gameplay_Brake; }
    InputAction& CameraZoom() const { return _owner->m_Gameplay_CameraZoom; }
    InputAction& CameraRotate() const { return _owner->m_Gameplay_CameraRotate; }
    InputAction& Pause() const { return _owner->m_Gameplay_Pause; }
    InputAction& ToggleCameras() const { return _owner->m_Gameplay_ToggleCameras; }
    InputAction& ShoulderLeft() const { return _owner->m_Gameplay_ShoulderLeft; }
    InputAction& ShoulderRight() const { return _owner->m_Gameplay_ShoulderRight; }
    InputAction& ToggleForksCamera() const { return _owner->m_Gameplay_ToggleForksCamera; }
    InputAction& ToggleRotation() const { return _owner->m_Gameplay_ToggleRotation; }
    InputAction& ToggleRotationFront() const { return _owner->m_Gameplay_ToggleRotationFront; }
    InputAction& LightsToggle() const { return _owner->m_Gameplay_LightsToggle; }

  private:
    HN_InputActions* _owner;
  };

  // Members are built in the order of their declaration, not of this list: the asset, m_UI, the UI
  // references, m_Gameplay, then its references. Both lookups are dereferenced at once, so the
  // asset has to contain maps with these two names.
  HN_InputActions() : m_UI(*_asset->FindActionMap("UI", true)), m_Gameplay(*_asset->FindActionMap("Gameplay", true)) {}

  // Each call makes a fresh view, which is fine to use as a temporary, as in UI().Submit().
  UIActions UI() { return UIActions(*this); }
  GameplayActions Gameplay() { return GameplayActions(*this); }

  // Gives mutable access even from a const wrapper, since the pointer is const and the asset is
  // not.
  InputActionAsset& asset() const { return *_asset; }
  /// Destroys the asset and its actions. Nothing may be called afterwards.
  void Dispose() { _asset.reset(); }

  // Acts on the asset as a whole; to work on one map, go through UI() or Gameplay().
  void Enable() { _asset->Enable(); }
  void Disable() { _asset->Disable(); }
  // Returns the asset's own member by reference, so assigning to the result changes the asset. The
  // same goes for devices(), whereas the schemes and bindings below are read-only.
  auto& bindingMask() { return _asset->bindingMask; }
  auto& devices() { return _asset->devices; }
  const auto& controlSchemes() const { return _asset->controlSchemes(); }
  const auto& bindings() const { return _asset->bindings(); }
  bool Contains(const InputAction& action) const { return _asset->Contains(action); }
  std::vector<InputAction*> Actions() const { return _asset->Actions(); }
  // A lookup by text for names known at run time, such as those a key-binding widget holds. Code
  // that knows its action can use the accessors, where the compiler catches a misspelling.
  InputAction* FindAction(std::string_view nameOrId, bool required = false) const {
    return _asset->FindAction(nameOrId, required);
  }
  std::pair<int, InputAction*> FindBinding(const InputBinding& mask) const { return _asset->FindBinding(mask); }

private:
  /// The asset's text, assets/input/HN_InputActions.json, read on first use.
  static std::string_view AssetText();

  // Must stay the first data member: the maps and references below are initialised from it. Being
  // declared first also means it is destroyed last, after the receivers that refer to its maps.
  // The unique_ptr makes the wrapper non-copyable, so no copy can end up with references into
  // another wrapper's asset.
  std::unique_ptr<InputActionAsset> _asset = std::make_unique<InputActionAsset>(AssetText());

  // Has to precede the references that follow, as their initialisers call Bind on it.
  InputMapReceivers<IUIActions> m_UI;
  // The compiler checks the method but not the string, which must match the action's name in the
  // asset. It would not notice a name paired with another action's method either, so change the
  // two together.
  InputAction& m_UI_Submit = m_UI.Bind("Submit", &IUIActions::OnSubmit);
  InputAction& m_UI_Navigate = m_UI.Bind("Navigate", &IUIActions::OnNavigate);
  InputAction& m_UI_Cancel = m_UI.Bind("Cancel", &IUIActions::OnCancel);
  InputAction& m_UI_Start = m_UI.Bind("Start", &IUIActions::OnStart);
  InputAction& m_UI_Select = m_UI.Bind("Select", &IUIActions::OnSelect);
  InputAction& m_UI_ButtonNorth = m_UI.Bind("ButtonNorth", &IUIActions::OnButtonNorth);
  InputAction& m_UI_ButtonWest = m_UI.Bind("ButtonWest", &IUIActions::OnButtonWest);
  InputAction& m_UI_BumperLeft = m_UI.Bind("BumperLeft", &IUIActions::OnBumperLeft);
  InputAction& m_UI_BumperRight = m_UI.Bind("BumperRight", &IUIActions::OnBumperRight);
  InputAction& m_UI_ForkliftRotate = m_UI.Bind("ForkliftRotate", &IUIActions::OnForkliftRotate);

  // Follows the same rule as m_UI: declared after the asset and before the references bound
  // through it.
  InputMapReceivers<IGameplayActions> m_Gameplay;
  InputAction& m_Gameplay_Steer = m_Gameplay.Bind("Steer", &IGameplayActions::OnSteer);
  InputAction& m_Gameplay_ForkLift = m_Gameplay.Bind("ForkLift", &IGameplayActions::OnForkLift);
  InputAction& m_Gameplay_ForkShift = m_Gameplay.Bind("ForkShift", &IGameplayActions::OnForkShift);
  InputAction& m_Gameplay_Accelerate = m_Gameplay.Bind("Accelerate", &IGameplayActions::OnAccelerate);
  InputAction& m_Gameplay_Brake = m_Gameplay.Bind("Brake", &IGameplayActions::OnBrake);
  InputAction& m_Gameplay_CameraZoom = m_Gameplay.Bind("CameraZoom", &IGameplayActions::OnCameraZoom);
  InputAction& m_Gameplay_CameraRotate = m_Gameplay.Bind("CameraRotate", &IGameplayActions::OnCameraRotate);
  InputAction& m_Gameplay_Pause = m_Gameplay.Bind("Pause", &IGameplayActions::OnPause);
  InputAction& m_Gameplay_ToggleCameras = m_Gameplay.Bind("ToggleCameras", &IGameplayActions::OnToggleCameras);
  InputAction& m_Gameplay_ShoulderLeft = m_Gameplay.Bind("ShoulderLeft", &IGameplayActions::OnShoulderLeft);
  InputAction& m_Gameplay_ShoulderRight = m_Gameplay.Bind("ShoulderRight", &IGameplayActions::OnShoulderRight);
  InputAction& m_Gameplay_ToggleForksCamera =
      m_Gameplay.Bind("ToggleForksCamera", &IGameplayActions::OnToggleForksCamera);
  InputAction& m_Gameplay_ToggleRotation = m_Gameplay.Bind("ToggleRotation", &IGameplayActions::OnToggleRotation);
  InputAction& m_Gameplay_ToggleRotationFront =
      m_Gameplay.Bind("ToggleRotationFront", &IGameplayActions::OnToggleRotationFront);
  InputAction& m_Gameplay_LightsToggle = m_Gameplay.Bind("LightsToggle", &IGameplayActions::OnLightsToggle);
};

}  // namespace hn
