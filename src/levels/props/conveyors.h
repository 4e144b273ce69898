#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace hn {

/// Remembers how far along a belt its pallet has come.
class ConveyorHelper : public Component {
public:
  int _currentPoint = 0;
};

/// Draws the pallets in its trigger from point to point. Its object's children are the points, in order.
class ConveyorBelt : public Component {
public:
  float _Acceleration = 1;  ///< m/s² for each metre to the next point.
  float _MaxSpeed = 1;      ///< Compared with the square of a pallet's speed.
  float _RotateSpeed = 0;   ///< Degrees a second.
  bool _rotateObjects = false;
  float visualSpeedScalar = 1;
  std::vector<Handle<MeshRenderer>> _beltRenderers;

  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnFixedStep() override;
  void OnTriggerEnter(Object& other) override;
  void OnTriggerExit(Object& other) override;

private:
  int NearestPoint(Vec3 position) const;
  Vec3 NextPoint(Object& pallet) const;
  void Align(Object& pallet, Vec3 way) const;

  std::vector<Vec3> _movePoints;
  /// A pallet is listed once for each of its colliders on the belt.
  std::vector<Handle<Object>> currentCollisions;
  float currentScroll = 0;
};

/// Pushes the pallets that touch it one way.
class TransmissionRoller : public Component {
public:
  Vec3 _forceToApply{0};
  float _maxSpeed = 1;  ///< Compared with the square of a pallet's speed.

  void OnFixedStep() override;
  void OnContactEnter(const Contact& contact) override;
  void OnContactExit(const Contact& contact) override;

private:
  std::vector<Handle<RigidBody>> currentCollisions;
};

}  // namespace hn
