#pragma once

#include <array>

#include "engine/scene/object.h"

namespace hn {

enum class CameraView { Iso, Top, FirstPerson };

/// Shows the set of walls that suits the view, so that none stands between the camera and the truck. Any set may be
/// missing.
class WallSets {
public:
  /// `rig` keeps the delayed calls; `view` is its present view.
  WallSets(Component& rig, const CameraView& view) : _rig(rig), _view(view) {}

  Handle<Object> _walls45;
  Handle<Object> _walls135;
  Handle<Object> _walls225;
  Handle<Object> _walls315;
  Handle<Object> _wallsTop;
  Handle<Object> _wallsFpp;
  /// The whole building, shown in place of the sets while the truck is outside.
  Handle<Object> _playerOutsideState;
  bool autoFindWalls = true;
  bool _playerIsInsideOfTheWarehouse = true;

  /// Finds the sets that are still missing by their names, hidden or not.
  void AutoFind();

  /// Chooses the set for a camera that looks along `yaw`.
  void HideWalls(float yaw);
  /// The same, without the moment for which the top view keeps the walls of the view before it.
  void ForceWallsRefreshImmediate(float yaw);
  void ShowTopWalls();
  void ShowFirstPersonWalls();

  void PlayerIsInside(float yaw);
  void PlayerIsOutside();

private:
  bool IsOutside() const { return _playerOutsideState && !_playerIsInsideOfTheWarehouse; }
  void ResetWalls(const Object* kept);
  void HideYawSets(const Object* kept = nullptr);
  std::array<Object*, 4> YawSets() const { return {_walls45, _walls135, _walls225, _walls315}; }

  Component& _rig;
  const CameraView& _view;
};

}  // namespace hn
