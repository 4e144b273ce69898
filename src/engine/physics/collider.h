#pragma once

#include <utility>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace hn {

class RigidBody;

/// What a collider does to the things that meet it.
enum class ColliderKind {
  Solid,    ///< Blocks them, and reports contacts.
  Ghost,    ///< Reports contacts but lets them through, so that a pick-up does not stop a three-tonne truck.
  Trigger,  ///< Reports trigger events for the colliders and triggers of bodies that overlap it.
};

/// One convex piece of the physical world. An object may carry several.
///
/// It is part of the nearest `RigidBody` on or above its object; without one it is static. It exists while it is
/// enabled and its object is active, and it follows the object's pose and scale however they are changed.
///
/// Contacts are reported between owners: the object of the body, or the collider's own object when it is static. A
/// body held by `DrivenJoint`s counts as the body that it hangs from. Triggers are reported once for each pair of
/// objects, to both objects and to their bodies' objects; the other party is the collider's object. Stay is reported
/// every fixed step, asleep or not. Exit is also reported when the other party is switched off, but not when it is
/// destroyed.
class Collider : public Component {
public:
  Collider() = default;
  explicit Collider(ColliderShape shape, Vec3 center = Vec3(0.0f), ColliderKind kind = ColliderKind::Solid)
      : shape(std::move(shape)), center(center), _kind(kind) {}

  // Read whenever the collider is enabled.
  ColliderShape shape;
  Vec3 center{0.0f};                      ///< In the object's space.
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  ///< In the object's space.
  float friction = 0.75f;                 ///< Multiplied by the other party's. A body's own value replaces it.
  float bounciness = 1.0f;                ///< Multiplied by the other party's. A body's own value replaces it.

  ColliderKind Kind() const { return _kind; }
  void SetKind(ColliderKind kind);

  /// The body that it is part of; null when it is static.
  RigidBody* Body() const;
  /// Its shape in the world as the object stands now, whether or not it is enabled.
  PlacedShape Placed() const;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  ColliderKind _kind = ColliderKind::Solid;
};

}  // namespace hn
