/*
 * Switches whole groups of walls on and off to fit the view, the yaw and whether the truck is
 * inside. HideWalls makes the choice; ResetWalls clears away the rest, at once in the iso view and
 * through a delayed ShowTopWalls in the others. The view is read through a reference to the rig's
 * field, so the rig must change it before asking for a refresh. In HideWalls being outside comes
 * before the view, but only if an outside state exists.
 */
#include "levels/camera/wall_sets.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/application.h"

namespace hn {
namespace {

constexpr std::string_view kShowTopWalls = "ShowTopWalls";

void Show(Object* set, bool shown) {
  if (set) set->SetActive(shown);
}

// Floor and mask also fold negative and repeated turns into 0 to 3: -30 gives -1, then 3, the 315
// set; 450 gives 5, then 1, the 135 set.
int QuarterOf(float yaw) { return static_cast<int>(std::floor(yaw / 90)) & 3; }

}  // namespace

void WallSets::AutoFind() {
  if (!autoFindWalls) return;
  const auto find = [](Handle<Object>& set, std::string_view name) {
    if (!set) set = Scenes().FindIf([name](Object& object) { return object.Name() == name; }, Search::All);
  };
  find(_walls45, "Walls45");
  find(_walls135, "Walls135");
  find(_walls225, "Walls225");
  find(_walls315, "Walls315");
  find(_wallsTop, "WallsTop");
  find(_wallsFpp, "WallsFPP");
  find(_playerOutsideState, "PlayerOutsideState");
}

void WallSets::HideWalls(float yaw) {
  if (IsOutside()) {
    if (_playerOutsideState->IsActive()) return;
    Show(_wallsTop, false);
    HideYawSets();
    Show(_playerOutsideState, true);
    return;
  }
  Object* wanted = _view == CameraView::Iso ? YawSets()[QuarterOf(yaw)] : _wallsTop.Get();
  ResetWalls(wanted);
  Show(wanted, true);
  if (_view == CameraView::FirstPerson) ShowFirstPersonWalls();
}

void WallSets::ForceWallsRefreshImmediate(float yaw) {
  _rig.CancelCall(kShowTopWalls);
  Show(_wallsTop, false);
  Show(_wallsFpp, false);
  HideYawSets();
  HideWalls(yaw);
}

void WallSets::ShowTopWalls() {
  // The delayed call may arrive after the truck has left, and must not bring the top walls back
  // then.
  if (IsOutside()) return;
  Show(_playerOutsideState, false);
  Show(_wallsTop, true);
  HideYawSets();
}

void WallSets::ShowFirstPersonWalls() { Show(_wallsFpp, true); }

void WallSets::PlayerIsInside(float yaw) {
  // The flag changes before HideWalls reads it, and a repeated call stops here.
  if (std::exchange(_playerIsInsideOfTheWarehouse, true)) return;
  HideWalls(yaw);
  log::Warn("Player inside called");
}

void WallSets::PlayerIsOutside() {
  if (!std::exchange(_playerIsInsideOfTheWarehouse, false)) return;
  if (IsOutside()) {
    Show(_playerOutsideState, true);
    Show(_wallsTop, false);
    HideYawSets();
  }
  log::Info("Player outside called");
}

// The set that is about to be shown is spared: switching a batch of scenery off and on is not free.
void WallSets::ResetWalls(const Object* kept) {
  _rig.CancelCall(kShowTopWalls);
  if (_view != CameraView::Iso) return _rig.CallLater(kShowTopWalls, 0.2f, [this] { ShowTopWalls(); });
  Show(_wallsTop, false);
  Show(_playerOutsideState, false);
  Show(_wallsFpp, false);
  HideYawSets(kept);
}

void WallSets::HideYawSets(const Object* kept) {
  for (Object* set : YawSets()) {
    if (set != kept) Show(set, false);
  }
}

}  // namespace hn
