/*
 * Gives a forklift its model and records in a `CustomizationComponent` which parts take paint, a
 * decal or an upgrade. Parts are found by the names of their groups, so the strings here must
 * match those in the model. `AddForkliftLooks` runs the steps in order: the model comes first
 * because the later steps search it. `PartOf` is for groups a model must have, `PartsOf` for those
 * that may be missing or repeated.
 */
#include "content/forklift/forklift_looks.h"

#include "engine/core/content_error.h"
#include "engine/render/model.h"
#include "forklift/customization_component.h"
#include "player/items.h"

namespace hn {
namespace {

constexpr Color kLockedColor = Color::Hex(0x3b4250);

// A name that no group bears gives an empty list, not an error, so a model may do without "Paint2"
// or "Paint3".
CustomizationComponent::Objects HandlesOf(Object& truck, std::string_view name) {
  const std::vector<Object*> parts = PartsOf(truck, name);
  return {parts.begin(), parts.end()};
}

/// The model's group "Decals" holds the places; each decal shows its picture on them.
void AddDecals(Object& truck, CustomizationComponent& looks) {
  const MeshRenderer& places = *PartOf(truck, "Decals").GetInChildren<MeshRenderer>(Search::All);
  Object& root = truck.AddChild("DecalChoices");
  looks._decalsRoot = root;
  for (int id = 0; id < kDecals.count; ++id) {
    Object& decal = root.AddChild(fmt::format("Decal_{}", id));
    decal.SetActive(false);
    looks._decals.push_back(decal);
    // Id 0 gets no mesh, yet it takes its place in the list, so that index and id stay the same:
    // `_decals[3]` is "Decal_3".
    if (id == 0) continue;
    // A copy for each decal, since setting the texture on the shared material would change the
    // picture on all of them.
    auto sticker = std::make_shared<Material>(*places.SharedMaterial());
    sticker->mainTexture = Texture::Load(fmt::format("art/decals/{}.png", id));
    decal.Add<MeshRenderer>(places.SharedMesh(), sticker).castsShadows = false;
  }
}

void AddUpgrades(Object& truck, const ForkliftDesign& design, CustomizationComponent& looks) {
  // Declared outside the loop so that it grows: level 1 enables the parts of "Look1", level 2
  // those of "Look1" and "Look2".
  CustomizationComponent::Objects fitted;
  for (int level = 1; level <= kUpgradeLooks; ++level) {
    for (Object* part : PartsOf(truck, fmt::format("Look{}", level))) fitted.push_back(part);
    looks._upgradeVisuals[level - 1].enable = fitted;
    looks._wheelMeshesByLevel.push_back(LoadMesh(fmt::format("{} look={}", design.wheel, level)));
  }

  // The wheels of all levels are of unit size, so each tyre is scaled to the one it was modelled as.
  const MeshRef& stock = looks._wheelMeshesByLevel.front();
  for (Object* tyre : PartsOf(truck, "Tyre")) {
    MeshRenderer& renderer = *tyre->Get<MeshRenderer>();
    // Must come before the mesh is swapped, as the old bounds hold the wanted size. A tyre
    // modelled 0.7 high over a stock wheel 1 high gets a scale of 0.7.
    tyre->SetLocalScale(renderer.SharedMesh()->LocalBounds().Size() / stock->LocalBounds().Size());
    renderer.SetSharedMesh(stock);
    looks._wheelMeshFilters.push_back(renderer);
  }
}

}  // namespace

Object& PartOf(Object& truck, std::string_view name) {
  Object* part = truck.Find(name);
  if (!part) throw ContentError("models/forklifts", fmt::format("{} has no group '{}'", truck.Name(), name));
  return *part;
}

std::vector<Object*> PartsOf(Object& truck, std::string_view name) {
  std::vector<Object*> parts;
  const auto collect = [&](Object& object) {
    if (object.Name() == name) parts.push_back(&object);
    // Accepting no object makes the search go through the whole tree instead of ending at the
    // first match.
    return false;
  };
  truck.FindIf(collect, Search::All);
  return parts;
}

CustomizationComponent& AddForkliftLooks(Object& truck, const ForkliftDesign& design, int type) {
  auto& looks = truck.AddChild("Customization").Add<CustomizationComponent>();
  AttachModel(truck, design.model);
  looks._forkliftId = type;
  looks._normalMaterial = Material::Standard();
  looks._lockedMaterial = Material::Plain(kLockedColor);
  looks._ColorMeshesGroup1 = HandlesOf(truck, "Paint1");
  looks._ColorMeshesGroup2 = HandlesOf(truck, "Paint2");
  looks._ColorMeshesGroup3 = HandlesOf(truck, "Paint3");
  AddDecals(truck, looks);
  AddUpgrades(truck, design, looks);
  // A reach truck's scissors are modelled stretched out, and hidden.
  if (Object* scissors = truck.Find("Extender")) {
    // Folds them to a tenth of their modelled height. Trucks without this group skip the step.
    scissors->SetLocalScale({1, 0.1f, 1});
    scissors->SetActive(true);
  }
  return looks;
}

}  // namespace hn
