#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/object.h"

// People: one jointed figure, about 1.8 m tall and facing +z, in many outfits. Each has an Animator with the clips of
// assets/animations/person.anim.
namespace hn {

class CustomizationComponent;

inline constexpr int kOperatorModels = 50;

/// The name of the model that an operator wears.
std::string OperatorModel(int id);

struct OperatorFigure {
  Object& figure;
  /// Dresses it as the player's operator when it is created.
  CustomizationComponent& customization;
  /// Free to be turned while the figure is seated.
  Object& head;
};

/// The player's operator at the wheel. The origin is the top of the seat, under the hip.
OperatorFigure AddSeatedOperator(Object& parent);
/// An operator to be shown off, with all outfits at hand. The origin is between the feet. The triggers "Wave" and
/// "Cheer" suit a purchase.
OperatorFigure AddStandingOperator(Object& parent);

struct WorkerFigure {
  /// Its gaits move it along its forward axis. The origin is between the feet.
  Object* figure;
  /// What it can carry; both start inactive.
  Object* carryObject;
  Object* carryBigObject;
};

/// `look`, from 0 to 1, picks one of the workers' outfits.
WorkerFigure AddWorkerFigure(Object& parent, float look);

/// The manager, talking with his hands even while the game is paused. The origin is between his feet.
Object& AddGuideFigure(Object& parent);

/// The guide from the thighs up, for a sprite to show: `Picture::Of(portrait.picture)`, three wide by four high.
struct GuidePortrait {
  /// He and his camera are seen by no other camera. The picture is drawn only while `camera` is active.
  Object& model;
  Object& camera;
  TextureRef picture;
};

GuidePortrait AddGuidePortrait(Object& parent);

}  // namespace hn
