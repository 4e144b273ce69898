/*
 * Decorates the walls and the floor of a level. Both passes walk the cells of the ground grid and
 * ask the layout what is bare, solid or raised before they add a piece. Their dice are built on
 * the spot from a cell and the level's file, so no draw is carried over from one cell to the next.
 * Wall fixtures land in the scenery, while the paint goes into one batch under the root.
 */
#include <algorithm>

#include "content/world/level/scenery.h"

namespace hn::world {
namespace {

/// From the middle of a wall to the middle of what stands against it.
constexpr float kDressingOffset = 0.6f;

// Repeats weigh the draw: tracks fill three of the nine entries.
const std::vector<std::string> kWear{"wear_stain", "wear_tracks", "wear_tracks",    "wear_tracks",   "wear_crack",
                                     "wear_drain", "wear_litter", "wear_cardboard", "wear_splinters"};

/// The wall is plain at `cell`, and no door slides along it.
bool IsPlainWall(const Site& site, Cell cell, Side face) {
  // One and three quarter turns give the two ways along the wall. The wall line has to go on for a
  // cell both ways, and a door within two cells either way rules the spot out.
  for (const int quarters : {1, 3}) {
    const Side along = Turned(face, quarters);
    if (!site.warehouse.IsWallLine(cell.Next(along))) return false;
    for (const int steps : {1, 2}) {
      if (site.layout.BaseRole(cell.Next(along, steps)) == Role::Door) return false;
    }
  }
  return site.warehouse.plan.BaseRole(cell) == Role::Wall;
}

// Workers, plates and baskets get no outline even where they are solid.
bool IsOutlined(const Site& site, Cell cell) {
  const Role role = site.layout.BaseRole(cell);
  return site.layout.IsSolid(cell) && role != Role::Worker && role != Role::Plate && role != Role::Basket;
}

// Works from the open cell outwards: a side that meets something solid gets its line on this
// cell's own edge, so an obstacle is outlined by its neighbours. Shutters and doorways are taken
// first and get hazard paint instead; a doorway stops there, while a shutter gets an apron too.
void PaintEdges(Site& site, Object& paint, Cell cell) {
  const std::string colour = site.warehouse.ground[cell] == Ground::Yard ? "white" : site.warehouse.scheme.lines;
  for (const Side side : kSides) {
    const Cell next = cell.Next(side);
    const Role building = site.warehouse.plan.BaseRole(next);
    if (building == Role::Shutter || building == Role::Doorway) {
      AddPiece(paint, "paint_hazard", cell.Center() + DirectionOf(side) * 1.3f, Facing(side));
      if (building == Role::Doorway) continue;
      AddPiece(
          paint,
          fmt::format("paint_apron colour={} chevron={:d}", site.warehouse.scheme.plinth, site.layout.IsBare(cell)),
          cell.Center() + DirectionOf(side) * 0.3f, Facing(side));
    } else if (IsOutlined(site, next)) {
      AddPiece(paint, "paint_line length=2.1 colour=" + colour, cell.Center() + DirectionOf(side),
               Facing(Turned(side, 1)));
    }
  }
}

/// Calls `paint` about every `spacing` metres along a route, with the place and the way.
template <typename Painter>
void Along(const Site& site, const Route& route, float spacing, Painter paint) {
  // A loop has one more leg, back to its first stop: four stops make four legs, or three when the
  // route is open.
  const size_t legs = route.stops.size() - (route.ending == Route::Ending::Loop ? 0 : 1);
  for (size_t leg = 0; leg < legs; ++leg) {
    const Vec3 from = route.stops[leg].position;
    const Vec3 way = route.stops[(leg + 1) % route.stops.size()].position - from;
    // The spacing gives way so that the marks spread evenly: a leg of 4 m at 1.3 m rounds to 3
    // steps, with marks at 1/6, 1/2 and 5/6 of the way. A leg shorter than half the spacing gets
    // none.
    const float steps = std::round(glm::length(way) / spacing);
    for (float step = 0.5f; step < steps; ++step) {
      paint(site.layout.OnFloor(from + way * (step / steps)), LookRotation(way));
    }
  }
}

void PaintRoutes(Site& site, Object& paint) {
  for (const Route& lane : site.level.lanes) {
    Along(site, lane, 1.3f,
          [&](Vec3 at, Quat way) { AddPiece(paint, "paint_line length=.7 w=.12 colour=white", at, way); });
  }
  for (const Route& route : site.level.movers) {
    Along(site, route, 0.5f,
          [&](Vec3 at, Quat way) { AddPiece(paint, "paint_line length=.3 w=.16 colour=orange", at, way); });
  }
  // An unmarked warehouse still gets its lanes and mover lines, but no walkways.
  if (site.warehouse.unmarked) return;
  for (const Route& route : site.level.walkers) {
    Along(site, route, 0.8f, [&](Vec3 at, Quat way) {
      AddPiece(paint, "paint_walkway", at, way);
      AddPiece(paint, "paint_footsteps", at, way);
    });
  }
}

}  // namespace

void DressWalls(Site& site) {
  const Things& dressing = site.level.furnishing.dressing;
  if (dressing.empty()) return;
  for (const Cell cell : site.warehouse.ground.Cells()) {
    for (const Side face : kSides) {
      const Cell front = cell.Next(face);
      const Ground ground = site.warehouse.ground[front];
      if (ground == Ground::Outside || !site.layout.IsBare(front) || site.layout.FloorHeight(front) > 0) continue;
      Dice dice(front, site.level.idea.file);
      if (!IsPlainWall(site, cell, face) || !dice.Chance(ground == Ground::Hall ? 0.7f : 0.4f)) continue;
      AddFixture(site.scenery, *dice.Pick(dressing), cell.Center() + DirectionOf(face) * kDressingOffset, Facing(face));
    }
  }
}

void PaintFloor(Site& site) {
  const WarehouseFile& warehouse = site.warehouse;
  Object& paint = AddBatch(site.root, "Paint");
  for (const Cell cell : warehouse.ground.Cells()) {
    const Ground ground = warehouse.ground[cell];
    // A yard under snow or without markings is left bare.
    const bool natural = ground == Ground::Yard && (warehouse.snowing || warehouse.unmarked);
    if (ground == Ground::Outside || natural || site.layout.FloorHeight(cell) > 0) continue;
    if (IsOutlined(site, cell)) {
      if (ground == Ground::Hall)
        AddPiece(paint, fmt::format("ground_patch colour={}- y=.006", warehouse.scheme.floor), cell.Center());
      continue;
    }
    PaintEdges(site, paint, cell);

    // Pools fall on columns 2, 6, 10 and so on, in two rows out of three.
    if (ground == Ground::Hall && cell.column % 4 == 2 && cell.row % 3 != 0 &&
        warehouse.floorStyle == FloorStyle::Slabs) {
      AddPiece(paint, "light_pool colour=" + warehouse.scheme.floor, cell.Center());
    }

    // The added word gives the wear other dice than the wall dressing has for the same cell.
    Dice dice(cell, site.level.idea.file + "wear");
    const bool wears = ground == Ground::Yard || warehouse.floorStyle == FloorStyle::Slabs;
    if (!wears || !site.layout.IsBare(cell) || !dice.Chance(0.3f)) continue;
    const std::string& colour = ground == Ground::Yard ? warehouse.scheme.yard : warehouse.scheme.floor;
    const std::string& wear = dice.Pick(kWear);
    const bool open = std::ranges::all_of(kSides, [&](Side side) { return site.layout.IsBare(cell.Next(side)); });
    // A pick that does not suit the cell is dropped, not drawn again, so wear is rarer than the
    // chance above. Tracks need all four neighbours bare; the yard takes only tracks and stains.
    if ((wear == "wear_tracks" && !open) || (wear != "wear_tracks" && wear != "wear_stain" && ground == Ground::Yard))
      continue;
    AddPiece(paint, fmt::format("{} colour={}", wear, colour), cell.Center(),
             wear == "wear_drain" ? kNoRotation : Euler(0, dice.Spread(180), 0));
  }
  PaintRoutes(site, paint);
}

}  // namespace hn::world
