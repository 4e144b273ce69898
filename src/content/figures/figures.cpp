/*
 * Builds the game's people from a skinned model and the "person" animator. AddPerson is the common
 * base: operators add a customization component with the whole wardrobe, workers add two hidden
 * loads, and the guide starts out talking. The portrait also films the guide with a camera of his
 * own into a texture.
 */
#include "content/figures/figures.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/scene/application.h"
#include "forklift/customization_component.h"
#include "player/player_data_manager.h"

namespace hn {
namespace {

constexpr int kWorkerLooks = 6;
// The same bit marks the guide's model and is his camera's whole mask. If the two differed, the
// portrait would lose him.
constexpr Layers kGuideLayer = 1 << 8;
constexpr Color kLockedColor = Color::Hex(0x23262e);

Object& AddPerson(Object& parent, std::string name, std::string_view model) {
  Object& figure = parent.AddChild(std::move(name));
  AttachSkinnedModel(figure, model);
  figure.Add<Animator>("person");
  return figure;
}

OperatorFigure AddOperator(Object& parent) {
  Object& figure = AddPerson(parent, "Driver", OperatorModel(Player().items.GetCurrentDriver()));
  CustomizationComponent* customization = nullptr;
  Scenes().Build([&] {
    customization = &figure.Add<CustomizationComponent>();
    customization->_isHuman = true;
    customization->_normalMaterial = Material::Standard();
    customization->_lockedMaterial = Material::Plain(kLockedColor);
    for (int id = 0; id < kOperatorModels; ++id) {
      // A loader, not a mesh, so listing the 50 outfits loads none of them here. It copies `id`
      // because it outlives the loop.
      const auto mesh = [id] { return LoadSkinnedMesh(OperatorModel(id)); };
      customization->_drivers.push_back({id, mesh, fmt::format("Driver{}NameLabel", id)});
    }
  });
  return {figure, *customization, *figure.Find("head")};
}

Object* AddCarried(Object& figure, std::string_view model) {
  Object& carried = AddModel(*figure.Find("chest"), model);
  carried.SetActive(false);
  return &carried;
}

}  // namespace

// Ids out of range fall to the nearest model: -1 gives "operator_0" and 50 gives "operator_49".
std::string OperatorModel(int id) { return fmt::format("operator_{}", std::clamp(id, 0, kOperatorModels - 1)); }

OperatorFigure AddSeatedOperator(Object& parent) {
  const OperatorFigure driver = AddOperator(parent);
  Animator& animator = *driver.figure.Get<Animator>();
  animator.SetBool("isSeated", true);
  // AddDriver reads the head's local position right after this call, so the flag is set and the
  // animator stepped, by no time, before returning.
  animator.Advance(0);
  return driver;
}

OperatorFigure AddStandingOperator(Object& parent) {
  const OperatorFigure model = AddOperator(parent);
  model.figure.Get<Animator>()->SetBool("isPosing", true);
  return model;
}

WorkerFigure AddWorkerFigure(Object& parent, float look) {
  // A `look` of 0.5 gives 3. Exactly 1 would give 6, one past the last outfit, and is clamped to
  // 5.
  const int outfit = std::clamp(static_cast<int>(look * kWorkerLooks), 0, kWorkerLooks - 1);
  Object& figure = AddPerson(parent, "Worker", fmt::format("worker_{}", outfit));
  return {&figure, AddCarried(figure, "worker_parcel"), AddCarried(figure, "worker_big_box")};
}

Object& AddGuideFigure(Object& parent) {
  Object& figure = AddPerson(parent, "Guide", "guide");
  Animator& animator = *figure.Get<Animator>();
  animator.realTime = true;
  animator.SetBool("isTalking", true);
  animator.Advance(0);
  return figure;
}

GuidePortrait AddGuidePortrait(Object& parent) {
  Object& model = AddGuideFigure(parent);
  SetLayers(model, kGuideLayer);

  // The figure faces +z, so the camera stands in front and turns 180 degrees to look back. Tipped
  // down 2.6 degrees over 3.6 m, it aims about 0.16 lower, at a height near 1.29.
  Object& eye = parent.AddChild("GuideCamera", {0, 1.45f, 3.6f}, Euler(2.6f, 180, 0));
  Camera& camera = eye.Add<Camera>();
  camera.fieldOfView = 22;
  camera.layers = kGuideLayer;
  camera.background = kClear;
  camera.lighting = Lighting::Studio();
  camera.lighting->shadowStrength = 0;
  camera.targetTexture = Texture::Target(420, 560);
  return {model, eye, camera.targetTexture};
}

}  // namespace hn
