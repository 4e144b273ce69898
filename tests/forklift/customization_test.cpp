/*
 * Judges a forklift's looks by what its objects carry: paint by the palette colour at a mesh
 * vertex, decals and upgrade parts by which objects are active, the locked look by shared
 * materials. One test dresses a level's truck from the player's save; the others build display
 * trucks in a common room and switch their looks directly.
 */
#include <gmock/gmock.h>

#include "engine/render/palette.h"
#include "forklift/customization_component.h"
#include "forklift/paint_database.h"
#include "support/proving_ground.h"

namespace hn {
namespace {

// Lets the last vertex of the group's first mesh speak for the whole group. Neither the group nor
// the vertex list may be empty.
Color Coat(const CustomizationComponent::Objects& group) {
  return palette::Sample(group.front()->Get<MeshRenderer>()->SharedMesh()->Vertices().back().uv);
}

// Returns the indices in rising order. An object under an inactive parent is left out even if it
// is active itself.
std::vector<int> Shown(const CustomizationComponent::Objects& objects) {
  std::vector<int> shown;
  for (int i = 0; i < std::ssize(objects); ++i) {
    if (objects[i]->IsActiveInHierarchy()) shown.push_back(i);
  }
  return shown;
}

class Customization : public testing::Test {
protected:
  // Members are built in the order they are declared, so the test run exists before the room is
  // created in its scenes.
  TestRun run;
  Object& room = Scenes().CreateObject("Room");
};

TEST_F(Customization, ALevelsForkliftWearsWhatTheSaveSays) {
  RegisterForklifts(run.app);
  // The save is written before the truck is instantiated, because no later call tells the truck to
  // dress itself. An unlock value two above kItemBought must show as Look3.
  Player().items.ChangeUnlockData(3, kItemBought + 2);
  Player().items.ChangeForkliftPaint(3, 10);
  Player().items.ChangeForkliftDecal(3, 31);
  Object& truck = Scenes().Instantiate(Scenes().LoadTemplate("3"));
  CustomizationComponent& looks = *truck.Get<Forklift_Controller>()->_customizationComponent;

  EXPECT_EQ(Coat(looks._ColorMeshesGroup1), palette::Named("trim"));
  EXPECT_EQ(Coat(looks._ColorMeshesGroup3), palette::Named("paint_blue"));
  EXPECT_THAT(Shown(looks._decals), testing::ElementsAre(31));
  EXPECT_TRUE(truck.Find("Look3")->IsActive());
  EXPECT_FALSE(truck.Find("Look4")->IsActive());

  looks.SwitchColor(25, false);
  EXPECT_EQ(Coat(looks._ColorMeshesGroup1), palette::Named("paint_red")) << "as it was modelled";
}

TEST_F(Customization, EveryPaintMatchesItsSwatchAndDiffersFromTheOthers) {
  CustomizationComponent& looks = BuildDisplayForklift(room, 0).customization;
  std::vector<std::pair<Color, Color>> seen;
  for (int id = 0; id < kPaints.count; ++id) {
    PaintDatabase::PaintData paint;
    ASSERT_TRUE(PaintDatabase::Standard().TryGet(id, paint));
    looks.SwitchColor(id, false);
    EXPECT_EQ(Coat(looks._ColorMeshesGroup1), paint.color1) << id;
    // The second colour is looked for on group 2 when the paint has a double colour, otherwise on
    // group 3.
    EXPECT_EQ(Coat(paint.doubleColor ? looks._ColorMeshesGroup2 : looks._ColorMeshesGroup3), paint.color2) << id;
    // Colours are compared as pairs: two paints may share one colour, but not both.
    EXPECT_THAT(seen, testing::Not(testing::Contains(std::pair(paint.color1, paint.color2)))) << id;
    seen.emplace_back(paint.color1, paint.color2);
  }
}

TEST_F(Customization, TheLockedLookCoversOneTruckAndGivesGlassAndDecalsBack) {
  const DisplayForklift cab = BuildDisplayForklift(room, 2);
  const DisplayForklift neighbour = BuildDisplayForklift(room, 0);
  // Search::All takes in hidden parts too, so the comparisons cover meshes that are not on show at
  // the moment.
  const auto materials = [](const DisplayForklift& truck) {
    std::vector<MaterialRef> worn;
    for (auto* mesh : truck.model.GetAllInChildren<MeshRenderer>(Search::All)) worn.push_back(mesh->SharedMaterial());
    return worn;
  };
  const auto before = std::pair(materials(cab), materials(neighbour));

  cab.customization.SwitchColor(3, true);
  cab.customization.SwitchDecal(40, true);
  EXPECT_THAT(materials(cab), testing::Each(cab.customization._lockedMaterial));
  // Decal 40 is asked for, but while locked the decal at index 1 is the one shown.
  EXPECT_THAT(Shown(cab.customization._decals), testing::ElementsAre(1));
  EXPECT_EQ(materials(neighbour), before.second);

  cab.customization.SwitchColor(3, false);
  EXPECT_EQ(materials(cab), before.first);
}

TEST_F(Customization, EveryForkliftHasSevenLooks) {
  for (int type = 0; type < kForklifts.count; ++type) {
    const DisplayForklift truck = BuildDisplayForklift(room, type);
    // Both start out empty, so the first look is held to the same checks. From then on each look
    // must show more meshes than the one before it and wear a different wheel.
    size_t parts = 0;
    MeshRef wheel;
    for (int level = 1; level <= kUpgradeLooks; ++level) {
      truck.customization.ApplyUpgradeVisuals(level);
      const size_t shown = truck.model.GetAllInChildren<MeshRenderer>().size();
      const MeshRef worn = truck.customization._wheelMeshFilters.back()->SharedMesh();
      EXPECT_GT(shown, std::exchange(parts, shown)) << type << " at " << level;
      EXPECT_NE(worn, std::exchange(wheel, worn)) << type << " at " << level;
    }
  }
}

}  // namespace
}  // namespace hn
