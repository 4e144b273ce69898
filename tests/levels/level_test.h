#pragma once

#include "engine/physics/rigid_body.h"
#include "levels/delivery/level_manager.h"
#include "player/player_data_manager.h"
#include "support/play_test.h"
#include "support/test_level.h"
#include "test_hud.h"

namespace hn {

using testing::ElementsAre;
using testing::IsEmpty;

/// A small level with a real forklift, which drives east and west along its row. Places are given as columns.
class LevelTest : public PlayTest {
protected:
  explicit LevelTest(DriverOptions options = {}) : PlayTest(std::move(options)) {}

  /// From the front axle to the middle of a pallet on the forks, in columns.
  static constexpr float kReach = 0.53f;

  void Start(std::string_view rows, std::string_view settings = "mode sandbox", std::string_view warehouse = "") {
    Start(MakeTestLevel(rows, settings, warehouse));
  }

  void Start(std::unique_ptr<world::Level> level) {
    driver.Quit();
    _level = std::move(level);
    driver.LaunchInto("Test", [&] {
      Player().settings.ChangePlayerSettings(SETTING_SKIP_PARKING, 0);
      if (prepare) prepare();
      Scenes().Register("Test", [&] { world::BuildLevelScene(*_level); });
      Scenes().Register("Ingame_UI", [&] { hud = Scenes().CreateObject("UI Root").Add<TestHud>(); });
    });
    driver.Wait(0.3f);
  }

  static float ColumnOf(const Object& object) { return object.Position().x / world::kCellSize; }
  Object& Truck() { return hud->forklift->Owner(); }
  static Object& JobPallet(size_t index) { return DeliveryFlow::Find()->_pallets.at(index)->Owner(); }

  /// Until the front axle stands at `column`, or for as long as that may take.
  void DriveTo(float column, float speed = 1.5f) {
    const auto velocity = [&] { return hud->forklift->_rb->Velocity().x; };
    const auto gap = [&] { return (column - ColumnOf(Truck())) * world::kCellSize; };
    driver.WaitUntil(
        [&] {
          const float wanted = std::min(speed, 0.1f + std::abs(gap()));
          hud->pedal = std::abs(velocity()) < wanted ? std::copysign(1.0f, gap()) : 0;
          return std::abs(gap()) < 0.03f;
        },
        4 + 2 * std::abs(gap()) / speed);
    hud->pedal = 0;
    driver.Wait(0.3f);
  }

  void LiftTo(float height) {
    const float& now = hud->forklift->forks._forksTargetPosition;
    hud->lift = height > now ? 1 : -1;
    driver.WaitUntil([&] { return (height - now) * hud->lift <= 0; }, 15);
    hud->lift = 0;
    driver.Wait(0.8f);
  }

  void Pick(float column, float height = 0) {
    LiftTo(height);
    DriveTo(column - kReach);
    LiftTo(height + 0.25f);
  }

  /// Sets the load down and backs out of it.
  void Set(float column, float height = 0) {
    LiftTo(height + 0.25f);
    DriveTo(column - kReach);
    LiftTo(height);
    DriveTo(column - kReach - 0.7f);
  }

  /// Changes the player before the level is built.
  std::function<void()> prepare;
  Handle<TestHud> hud;

private:
  std::unique_ptr<world::Level> _level;
};

}  // namespace hn
