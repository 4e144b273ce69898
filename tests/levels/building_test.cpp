/*
 * Drives a forklift out of a building and back in, and checks whether the exterior or the cut-away
 * walls are shown. The same plan text serves the warehouse and the level, so the two agree on
 * where the doorway is. What is shown depends on both the forklift's place and the camera's yaw,
 * and the test changes one at a time.
 */
#include "level_test.h"
#include "levels/camera/ui_camera_rotate_drag.h"

namespace hn {
namespace {

constexpr char kPlan[] = R"(plan
: : : : : # # # # # #
: , , , , + . {} . . #
: , , , , + . . . . #
: : : : : # # # # # #
end
)";

TEST_F(LevelTest, TheBuildingShowsFromTheYardOnlyWhereItHidesNothing) {
  const auto source = [](const std::string&) {
    const std::string text = "stock cartons\n" + fmt::format(kPlan, ".");
    return std::make_shared<world::WarehouseFile>(world::ReadWarehouse(text, "depot", world::Catalogue::Standard()));
  };
  Start(std::make_unique<world::Level>("idea test\nwarehouse depot\nmode sandbox\n" + fmt::format(kPlan, "@>"), "test",
                                       source));
  // This works as a visibility check because Find passes over hidden objects.
  const auto shown = [](const char* name) { return Scenes().Find(name) != nullptr; };
  EXPECT_TRUE(shown("Walls45"));
  EXPECT_FALSE(shown("Exterior"));

  // Turning back in the doorway must not leave the roof on.
  for (const float column : {4.3f, 2.5f}) {
    DriveTo(column);
    EXPECT_TRUE(shown("Exterior"));
    EXPECT_FALSE(shown("Walls45"));
    DriveTo(7);
    EXPECT_FALSE(shown("Exterior"));
    EXPECT_TRUE(shown("Walls45"));
  }

  DriveTo(2.5f);
  // The forklift stays in the yard while the camera swings from yaw 45 to 225, so the exterior can
  // vanish only because of the new view.
  Scenes().FindComponent<UICameraRotateDrag>()->cameraRotationTarget->SetRotation(Euler(30, 225, 0));
  driver.Frames(2);
  EXPECT_FALSE(shown("Exterior"));
}

}  // namespace
}  // namespace hn
