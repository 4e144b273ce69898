#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "forklift/rules/paint_rules.h"

namespace hn {

/// Puts the player's choices on a forklift or on a driver: paint, decal, upgrade parts, body, and the locked look.
/// On a forklift it sits on a child of the model, since the locked look covers all that is under its parent.
class CustomizationComponent : public Component {
public:
  using Objects = std::vector<Handle<Object>>;

  struct UpgradeVisualLevel {
    Objects enable;
    Objects disable;
  };

  struct DriverMeshEntry {
    int driverId = 0;
    /// Asked when the driver is put on: building all fifty would hold up the launch.
    std::function<MeshRef()> skinnedMesh;
    std::string displayName;
  };

  /// A display piece: whoever shows it chooses its paint and decal.
  bool IsInMenu = false;
  bool _isHuman = false;
  /// With `_isHuman`: a character who is not the player's driver.
  bool _isManager = false;
  MaterialRef _normalMaterial;
  MaterialRef _lockedMaterial;

  // A forklift
  int _forkliftId = -1;
  Objects _ColorMeshesGroup1;
  Objects _ColorMeshesGroup2;
  Objects _ColorMeshesGroup3;
  Handle<Object> _decalsRoot;
  Objects _decals;  ///< By decal id.
  /// Entry i of these two is for upgrade level i + 1.
  std::vector<UpgradeVisualLevel> _upgradeVisuals{7};
  std::vector<MeshRef> _wheelMeshesByLevel;
  std::vector<Handle<MeshRenderer>> _wheelMeshFilters;
  Objects ForkliftModelsToChange;
  Objects AllMeshesToHide;

  // A driver
  Handle<SkinnedMeshRenderer> _smr;
  MaterialRef _sharedMaterial;
  std::vector<DriverMeshEntry> _drivers;
  Objects _humanModels;

  /// A locked paint only gives the whole model the locked look.
  void SwitchColor(int colorID, bool locked);
  /// A locked decal shows as the mystery decal.
  void SwitchDecal(int decalID, bool locked);
  void HideDecal();
  void ShowDecal();
  /// Makes the next switches apply even if they change nothing.
  void ForceRefreshColor();

  void ApplyUpgradeVisualsFromPdM(int forkliftId);
  /// Levels run from 1 to 7.
  void ApplyUpgradeVisuals(int upgradeLevel);
  void ApplyWheelUpgrade(int upgradeLevel);

  /// Shows the next of `ForkliftModelsToChange` in place of `AllMeshesToHide`, and those again after the last.
  void ChangeForkliftModel();
  void MakeInvisible() { EnableMeshes(false); }
  void MakeVisible() { EnableMeshes(true); }

  void ApplyDriver(int driverId);
  void SwitchDriverToLocked(int driverID);
  /// Shows that one of `_humanModels`, or the next one.
  void SwitchDriver(int driverID);
  void ChangeDriverModel();

  void OnCreate() override;

private:
  static constexpr int kNothingYet = -999;

  void CreateForklift();
  void CreateDriver();
  std::array<const Objects*, kPaintGroups> Groups() const;
  void SetLockedLook(bool locked);
  void EnableMeshes(bool enabled);

  PaintPoints _baseUVs{};
  /// What glass, lamps and decals wore before the locked look.
  std::vector<std::pair<Handle<MeshRenderer>, MaterialRef>> _specialMaterials;
  std::map<int, std::function<MeshRef()>> _meshById;
  int _currentModel = -1;
  int _driverModelTestChange = -1;
  int _lastDecal = kNothingYet;
  bool _lastDecalLocked = false;
  std::optional<bool> _lastMaterialLocked = false;
};

}  // namespace hn
