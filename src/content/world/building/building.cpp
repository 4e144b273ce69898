/*
 * Puts up the parts of a scene that do not change between the levels of one warehouse.
 * BuildBuilding is the entry point: sun, camera rig, touch picking and music become objects of
 * their own, then the ground, the walls and the doorway zones hang under one "Warehouse" object.
 * The warehouse data is only read.
 */
#include "content/world/building/building.h"

#include "content/camera/camera_rig.h"
#include "content/world/pieces.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "forklift/gestures/touch_relays.h"
#include "levels/ambience/music_player.h"
#include "levels/camera/camera_tools.h"
#include "levels/camera/camera_zones.h"
#include "levels/camera/ui_camera_rotate_drag.h"
#include "levels/tags.h"

namespace hn::world {
namespace {

void AddSun(const Daylight& daylight) {
  Object& sun = Scenes().CreateObject("Directional Light");
  // Roll stays 0, since turning a directional light about its own axis changes nothing.
  sun.SetRotation(Euler(daylight.pitch, daylight.yaw, 0));
  sun.Add<Sun>().light = daylight.lighting;
}

void AddMusic(const WarehouseFile& warehouse) {
  Object& music = Scenes().CreateObject("Music");
  AudioSource& source = music.Add<AudioSource>(warehouse.music, /*loop=*/true);
  source.volume = 0;  // The HUD fades it in.
  MusicPlayer& player = music.Add<MusicPlayer>();
  player._player = source;
  player._WinterInGameMusic = {"music/winter_1", "music/winter_2"};
  player._HaloweenInGameMusic = {"music/haloween_1", "music/haloween_2"};
}

/// The two zones lie more than a forklift's body apart, so it has left one before it enters the other.
void AddInOutZones(Object& building, const WarehouseFile& warehouse) {
  for (const Cell cell : warehouse.ground.Cells()) {
    if (warehouse.plan.BaseRole(cell) != Role::Doorway) continue;
    for (const Side out : kSides) {
      // With yard to the north of a doorway and hall to its south, only North passes, so the zones
      // face the yard. A doorway between two halls gets none.
      const bool leadsOut = warehouse.ground[cell.Next(out)] == Ground::Yard &&
                            warehouse.ground[cell.Next(Opposite(out))] == Ground::Hall;
      if (!leadsOut) continue;
      for (const bool inside : {true, false}) {
        Object& zone = building.AddChild(inside ? "InZone" : "OutZone", cell.Center(), Facing(out));
        // Forward is the way out. The cell ends 1 m from its centre, so -0.4 lies within it on the
        // hall side and 2.8 in the next cell of the yard: 3.2 m between the two middles, 3 m clear
        // between boxes 0.2 m deep.
        AddBox(zone, {kCellSize, 3, 0.2f}, kForward * (inside ? -0.4f : 2.8f), ColliderKind::Trigger);
        InOutManager& manager = zone.Add<InOutManager>();
        manager._InTrigger = inside;
        manager._OutTrigger = !inside;
      }
    }
  }
}

}  // namespace

void BuildBuilding(const WarehouseFile& warehouse) {
  AddSun(warehouse.daylight);
  Camera& camera = *AddCameraRig().targetCamera;
  if (App().Options().developer) camera.Owner().Add<CameraScreenshot>(Key::F12);
  // Fingers press on the scene's objects as the mouse does.
  Scenes().CreateObject("TouchPicking").Add<MouseDownTouch>();
  AddMusic(warehouse);
  Object& building = Scenes().CreateObject("Warehouse");
  BuildGround(building, warehouse);
  BuildLowWalls(building, warehouse);
  BuildWallSets(building, warehouse);
  AddInOutZones(building, warehouse);
}

}  // namespace hn::world
