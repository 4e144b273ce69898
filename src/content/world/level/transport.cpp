#include <algorithm>

#include "content/world/level/machines.h"
#include "levels/props/conveyors.h"
#include "levels/tags.h"

namespace hn::world {
namespace {

constexpr float kLineWidth = 1.3f;
/// A line ends this far beyond the middle of its first and last cells, so that forks reach a pallet there.
constexpr float kEndReach = 0.62f;

/// The cells of the line that begins at `first`; none when another cell feeds it.
std::vector<const Placement*> LineFrom(const Site& site, const Placement& first) {
  const Role role = first.GetRole();
  const bool bends = role == Role::Conveyor;
  const auto next = [&](const Placement& cell) {
    const Placement* after = site.layout.At(cell.cell.Next(cell.facing), role);
    return after && (bends || after->facing == cell.facing) ? after : nullptr;
  };
  if (std::ranges::any_of(site.layout.With(role), [&](const Placement* other) { return next(*other) == &first; }))
    return {};

  std::vector<const Placement*> line;
  for (const Placement* cell = &first; cell; cell = next(*cell)) {
    if (std::ranges::count(line, cell) > 0) site.level.plan.Fail(cell->cell, "this line runs into itself");
    line.push_back(cell);
  }
  return line;
}

/// Lays the models of a straight stretch, which starts and ends `from` and `to` metres along from its first cell.
void AddStretchModels(Site& site, const Placement& first, float from, float to) {
  for (float z = from; z < to; z += kCellSize) {
    AddPiece(site.scenery, fmt::format("{} from=0 to={:.2f}", first.thing->model, std::min(kCellSize, to - z)),
             first.position + DirectionOf(first.facing) * z, first.Rotation());
  }
}

Object& AddStretchBody(Site& site, const Placement& first, float from, float to, float friction) {
  Object& bed = site.props.AddChild("Bed", first.position, first.Rotation());
  bed.SetTag(tags::kWalls);
  AddBox(bed, {kLineWidth, first.thing->top, to - from}, kForward * (from + to) / 2.0f).friction = friction;
  return bed;
}

void AddBeltStretch(Site& site, ConveyorBelt& belt, const Placement& first, int cells, bool afterBend,
                    bool beforeBend) {
  const float length = kCellSize * static_cast<float>(cells);
  const float from = afterBend ? kLineWidth / 2 : -kEndReach;
  const float to = beforeBend ? length - kLineWidth / 2 : length - kCellSize + kEndReach;
  AddStretchModels(site, first, from, to);
  if (afterBend) AddPiece(site.scenery, "conveyor_corner", first.position, first.Rotation());
  Object& surface = AddPiece(site.props, fmt::format("conveyor_belt from={:.2f} to={:.2f}", from, to), first.position,
                             first.Rotation());
  belt._beltRenderers.emplace_back(surface.GetInChildren<MeshRenderer>())->SharedMaterial()->mainTexture->repeats =
      true;

  // Both stretches reach under a bend, so that a pallet never meets an edge.
  const float end = beforeBend ? length + kEndReach : to;
  AddStretchBody(site, first, -kEndReach, end, 0.2f);
  const Vec3 middle = first.position + DirectionOf(first.facing) * (end - kEndReach) / 2.0f;
  AddBox(belt.Owner(), {0.7f, 0.02f, end + kEndReach - 0.6f}, middle + kUp * first.thing->top, ColliderKind::Trigger)
      .rotation = first.Rotation();
}

/// They catch a pallet's outer runners and leave its pockets open.
void AddEndStops(Site& site, const Placement& last) {
  const std::string model = "roller_stops";
  Object& stops = AddPiece(site.scenery, model, last.position + DirectionOf(last.facing) * kEndReach, last.Rotation());
  stops.SetTag(tags::kWalls);
  AddSolids(stops, model);
}

}  // namespace

void BuildConveyor(Site& site, const Placement& cell) {
  const std::vector<const Placement*> line = LineFrom(site, cell);
  if (line.empty()) return;
  Object& object = site.props.AddChild("Conveyor");
  ConveyorBelt& belt = object.Add<ConveyorBelt>();
  // With the belt's friction this keeps a pallet going between points, and brings it right up to the stops.
  belt._Acceleration = 2.8f;
  belt._MaxSpeed = 0.8f;
  belt._rotateObjects = true;
  belt._RotateSpeed = 70;
  belt.visualSpeedScalar = 1.1f;
  for (const Placement* point : line) {
    const Vec3 beyond = DirectionOf(point->facing) * (point == line.back() ? 0.8f : 0.0f);
    object.AddChild("MovePoint", point->position + beyond + kUp * point->thing->top);
  }

  for (auto first = line.begin(); first != line.end();) {
    const auto bend =
        std::find_if(first, line.end(), [&](const Placement* next) { return next->facing != (*first)->facing; });
    AddBeltStretch(site, belt, **first, static_cast<int>(bend - first), first != line.begin(), bend != line.end());
    first = bend;
  }
  AddEndStops(site, *line.back());
}

void BuildRollers(Site& site, const Placement& cell) {
  const std::vector<const Placement*> line = LineFrom(site, cell);
  if (line.empty()) return;
  const float to = kCellSize * static_cast<float>(line.size() - 1) + kEndReach;
  AddStretchModels(site, cell, -kEndReach, to);
  Object& bed = AddStretchBody(site, cell, -kEndReach, to, 0.04f);
  TransmissionRoller& rollers = bed.Add<TransmissionRoller>();
  rollers._forceToApply = DirectionOf(cell.facing) * 320.0f;
  rollers._maxSpeed = 0.7f;

  AddEndStops(site, *line.back());
}

}  // namespace hn::world
