#pragma once

#include <functional>
#include <map>
#include <string>

#include "forklift/customization_component.h"
#include "menu/display/forklift_fork_positioner.h"

namespace hn {

/// The player's forklift and operator in the garage behind the home screen and the shop.
class ForkliftDisplay {
public:
  /// A prepared move of the camera, from wherever it is.
  struct Move {
    Handle<Object> object;
    Vec3 to{0};
    float seconds = 0;
  };

  struct View {
    /// The room stands still, so it is the camera's stand that takes the two positions.
    Handle<Object> cameraStand;
    Vec3 _enviroMainMenuPosition{0};
    Vec3 _enviroCustomizationPosition{0};
    /// "EnviroMoveLeft", "EnviroMoveRight", "EnviroTeleportRight", "ZoomDriverIn", "ZoomDriverOut" and
    /// "ZoomDriverOutInstantly".
    std::map<std::string, Move, std::less<>> moves;

    Handle<Object> _forkliftInMenu;
    /// Builds that type's model and enters it below and in the positioner. Called when it is first needed.
    std::function<void(int type)> buildForklift;
    /// Both by forklift type.
    Objects _forkliftTypesCustomization;
    std::vector<Handle<CustomizationComponent>> _mainForkliftCustomizationComponents;
    Handle<ForkliftForkPositioner> forkPositioner;
    /// What only the home screen shows: the loot pallet.
    Handle<Object> _mainMenuItems;

    /// The operator's place, and the model that stands in it.
    Handle<Object> _driverInMenu;
    Handle<Object> _driverInMenuMesh;
    Handle<CustomizationComponent> _driverCustomizationComponent;
    Vec3 _driverMainMenuPositon{0};
    Vec3 driverCustomizationPosition{0};
    Vec3 baseScale{1};
    Handle<Object> _uniqueRarityEffectObject;
  } view;

  /// The saved forklift with its pallet raised, and the operator beside it.
  void EnterHome() const;
  /// Forks down and no pallet. The shop then chooses between the two models.
  void EnterShop() const;
  /// Shows the operator on the turntable in place of the forklift, or the forklift alone.
  void ShowOperatorInsteadOfForklift(bool showOperator) const;

  /// Puts the saved choices on the models.
  void LoadCustomization() const;
  CustomizationComponent& Forklift(int type) const;
  CustomizationComponent& Driver() const { return *view._driverCustomizationComponent; }

  /// Both with a short punch of the model's scale.
  void SwapForkliftModel(int forkliftId) const;
  void SwapDriverModel(int driverId, bool locked) const;
  void PlayForkliftSwapFx_ScalePunch(int forkliftId, std::function<void()> doSwap, float outTime, float inTime) const;
  void PlayDriverSwapFx_ScalePunch(std::function<void()> doSwap, float outTime, float inTime) const;

  void ShowUniqueRarityEffect() const { Show(view._uniqueRarityEffectObject); }
  void HideUniqueRarityEffect() const { Hide(view._uniqueRarityEffectObject); }

  /// Plays one of `view.moves`.
  void Play(std::string_view move) const;
  void DriverZoomIn() const { Play("ZoomDriverIn"); }
};

}  // namespace hn
