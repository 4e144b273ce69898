/*
 * Dresses a forklift or a driver by swapping meshes, materials, texture coordinates and active
 * objects. OnCreate takes one of two paths, and outside a menu the forklift's path reads the base
 * paint points before it applies the saved paint and decal. The paint and decal switches remember
 * what they last applied and skip repeats, until ForceRefreshColor clears that memory. Paint moves
 * a mesh's coordinates to another point of the atlas, while the locked look replaces whole
 * materials and later gives back the special ones.
 */
#include "forklift/customization_component.h"

#include <algorithm>

#include "forklift/rules/stat_rules.h"
#include "player/player_data_manager.h"

namespace hn {
namespace {

using Objects = CustomizationComponent::Objects;

constexpr int kMysteryDecal = 1;

// The list must not be empty, or the upper bound would be -1, below the lower one; callers check
// first.
int ClampIndex(int index, const auto& list) { return std::clamp(index, 0, static_cast<int>(list.size()) - 1); }

void Show(const Objects& objects, bool shown) {
  for (Object* object : objects) {
    if (object) object->SetActive(shown);
  }
}

// An index outside the list hides every entry, which ChangeForkliftModel uses at the end of its
// round.
void ShowOnly(const Objects& objects, int index) {
  for (int i = 0; i < std::ssize(objects); ++i) {
    if (objects[i]) objects[i]->SetActive(i == index);
  }
}

MeshRenderer* MeshOf(const Object* object) {
  auto* renderer = object ? object->Get<MeshRenderer>() : nullptr;
  return renderer && renderer->SharedMesh() ? renderer : nullptr;
}

/// The point of the atlas that a group was modelled in.
Vec2 BasePoint(const Objects& group) {
  // The first mesh with vertices decides. Coordinates within about 0.00001 of the origin are
  // passed over, and if it has no others the result is (0, 0).
  for (const Object* object : group) {
    const MeshRenderer* renderer = MeshOf(object);
    if (!renderer || renderer->SharedMesh()->Vertices().empty()) continue;
    for (const Vertex& vertex : renderer->SharedMesh()->Vertices()) {
      if (glm::dot(vertex.uv, vertex.uv) >= 1e-10f) return vertex.uv;
    }
    break;
  }
  return Vec2(0);
}

}  // namespace

void CustomizationComponent::OnCreate() {
  if (!_isHuman) {
    CreateForklift();
  } else if (!_isManager) {
    CreateDriver();
  }
}

void CustomizationComponent::CreateForklift() {
  if (!IsInMenu) {
    // Must come before SwitchColor, which overwrites the coordinates that are read here.
    std::ranges::transform(Groups(), _baseUVs.begin(), [](const Objects* group) { return BasePoint(*group); });
    SwitchColor(Player().items.GetForkliftPaint(_forkliftId), false);
    SwitchDecal(Player().items.GetForkliftDecal(_forkliftId), false);
  }
  if (_forkliftId >= 0) ApplyUpgradeVisualsFromPdM(_forkliftId);
}

void CustomizationComponent::CreateDriver() {
  if (!_smr) _smr = Owner().GetInChildren<SkinnedMeshRenderer>(Search::All);
  for (const DriverMeshEntry& entry : _drivers) {
    if (entry.skinnedMesh) _meshById[entry.driverId] = entry.skinnedMesh;
  }
  // Lasts only if there is no `_normalMaterial`, since ApplyDriver puts that on afterwards.
  if (_smr && _sharedMaterial) _smr->SetSharedMaterial(_sharedMaterial);
  ApplyDriver(Player().items.GetCurrentDriver());
}

std::array<const Objects*, kPaintGroups> CustomizationComponent::Groups() const {
  return {&_ColorMeshesGroup1, &_ColorMeshesGroup2, &_ColorMeshesGroup3};
}

void CustomizationComponent::SwitchColor(int colorID, bool locked) {
  SetLockedLook(locked);
  if (locked) return;
  const PaintPoints points = PointsOfPaint(colorID, _baseUVs);
  // Runs from the last group to the first, so an object listed in several groups ends with the
  // paint of the lowest.
  for (int group = kPaintGroups - 1; group >= 0; --group) {
    for (const Object* object : *Groups()[group]) {
      if (MeshRenderer* renderer = MeshOf(object)) renderer->OwnMesh().FillUvs(points[group]);
    }
  }
}

void CustomizationComponent::SetLockedLook(bool locked) {
  // The memory starts as false, so a first unlocked call changes nothing. After ForceRefreshColor
  // it is empty, which equals neither state, and the materials are set again.
  if (std::exchange(_lastMaterialLocked, locked) == locked) return;
  const MaterialRef& material = locked ? _lockedMaterial : _normalMaterial;
  if (!material) return;

  Object& model = Owner().Parent() ? *Owner().Parent() : Owner();
  for (MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>(Search::All)) {
    const MaterialRef& worn = renderer->SharedMaterial();
    // Only materials that are neither normal nor locked are noted, so locking twice does not
    // record the locked one as a part's own. When unlocking, parts still in their own material are
    // noted here too and get it back below.
    if (worn != _normalMaterial && worn != _lockedMaterial) _specialMaterials.emplace_back(renderer, worn);
    renderer->SetSharedMaterial(material);
  }
  if (locked) return;
  for (const auto& [renderer, own] : std::exchange(_specialMaterials, {})) {
    if (renderer) renderer->SetSharedMaterial(own);
  }
}

void CustomizationComponent::SwitchDecal(int decalID, bool locked) {
  if (_decals.empty()) return;
  const int id = ClampIndex(decalID, _decals);
  // The clamped id is never negative, so the first call always gets past the starting value of
  // -999.
  if (id == _lastDecal && locked == _lastDecalLocked) return;
  _lastDecal = id;
  _lastDecalLocked = locked;
  ShowOnly(_decals, locked ? ClampIndex(kMysteryDecal, _decals) : id);
}

void CustomizationComponent::HideDecal() { Show({_decalsRoot}, false); }
void CustomizationComponent::ShowDecal() { Show({_decalsRoot}, true); }

void CustomizationComponent::ForceRefreshColor() {
  _lastDecal = kNothingYet;
  _lastMaterialLocked.reset();
}

void CustomizationComponent::ApplyUpgradeVisualsFromPdM(int forkliftId) {
  ApplyUpgradeVisuals(UpgradeLook(Player().items.GetItemUnlockData(forkliftId), Scenes().ActiveName() == "0"));
}

void CustomizationComponent::ApplyUpgradeVisuals(int upgradeLevel) {
  const int level = std::clamp(upgradeLevel, 1, kUpgradeLooks);
  ApplyWheelUpgrade(level);
  // The order matters: the sets of all levels go off, then this level's goes on, and its `disable`
  // list comes last and wins over an object that is in both. A level beyond the list leaves all
  // sets hidden.
  for (const UpgradeVisualLevel& visuals : _upgradeVisuals) Show(visuals.enable, false);
  if (level > std::ssize(_upgradeVisuals)) return;
  Show(_upgradeVisuals[level - 1].enable, true);
  Show(_upgradeVisuals[level - 1].disable, false);
}

void CustomizationComponent::ApplyWheelUpgrade(int upgradeLevel) {
  if (_wheelMeshesByLevel.empty()) return;
  // Level 1 takes entry 0, and levels past the end keep the last mesh.
  const MeshRef& mesh = _wheelMeshesByLevel[ClampIndex(upgradeLevel - 1, _wheelMeshesByLevel)];
  for (MeshRenderer* wheel : _wheelMeshFilters) {
    if (wheel && mesh) wheel->SetSharedMesh(mesh);
  }
}

void CustomizationComponent::ChangeForkliftModel() {
  MakeInvisible();
  ++_currentModel;
  if (ForkliftModelsToChange.empty()) return;
  // With two models, calls show entry 0, then entry 1; the third gives index 2, which hides both,
  // brings the usual meshes back and restarts at -1.
  ShowOnly(ForkliftModelsToChange, _currentModel);
  if (_currentModel < std::ssize(ForkliftModelsToChange)) return;
  MakeVisible();
  _currentModel = -1;
}

void CustomizationComponent::EnableMeshes(bool enabled) {
  for (Object* object : AllMeshesToHide) {
    if (!object) continue;
    for (MeshRenderer* renderer : object->GetAllInChildren<MeshRenderer>(Search::All)) renderer->SetEnabled(enabled);
  }
}

void CustomizationComponent::ApplyDriver(int driverId) {
  if (!_smr) return;
  // An unknown id keeps the present body, but the material is still reset.
  if (const auto found = _meshById.find(driverId); found != _meshById.end()) _smr->SetSharedMesh(found->second());
  if (_normalMaterial) _smr->SetSharedMaterial(_normalMaterial);
}

void CustomizationComponent::SwitchDriverToLocked(int driverID) {
  // Goes first because it puts on the normal material, which the locked one must then replace.
  ApplyDriver(driverID);
  if (_smr && _lockedMaterial) _smr->SetSharedMaterial(_lockedMaterial);
}

void CustomizationComponent::SwitchDriver(int driverID) {
  if (_humanModels.empty()) return;
  const int index = ClampIndex(driverID, _humanModels);
  ShowOnly(_humanModels, index);
  Object* model = _humanModels[index];
  auto* body = model ? model->GetInChildren<SkinnedMeshRenderer>(Search::All) : nullptr;
  if (body && _normalMaterial) body->SetSharedMaterial(_normalMaterial);
}

void CustomizationComponent::ChangeDriverModel() {
  if (++_driverModelTestChange >= std::ssize(_humanModels)) _driverModelTestChange = 0;
  SwitchDriver(_driverModelTestChange);
}

}  // namespace hn
