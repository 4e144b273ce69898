/*
 * Builds models from short texts and compares meshes, node trees and error messages with values
 * worked out by hand. Build gives each text a library of its own, so no case sees another's
 * models. The last tests turn to the game's own assets: which of them stay cached, and whether
 * they all build.
 */
#include <gmock/gmock.h>

#include "engine/core/content_error.h"
#include "engine/render/asset_cache.h"
#include "engine/render/model.h"
#include "engine/render/model/library.h"
#include "engine/render/palette.h"
#include "engine/render/texture.h"

namespace hn {
namespace {

Model Build(std::string_view text, std::string_view request = "m") {
  ModelLibrary library;
  library.AddFile(text, "test.model");
  return library.Build(request);
}

// Right only for a mesh that is closed and has all its faces turned outwards.
float VolumeOf(const Mesh& mesh) {
  float volume = 0;
  for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
    // Moving a closed mesh leaves its volume alone, but with a face missing the shift changes the
    // sum, so holes show up.
    const auto corner = [&](size_t k) { return mesh.Vertices()[mesh.Indices()[i + k]].position + Vec3(3, 5, 7); };
    // Each triangle spans a tetrahedron with the origin. Its volume is signed, so a face turned
    // inwards counts against the total.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

MATCHER_P(IsAt, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

TEST(Model, ShapesAreClosedAndFaceOutwards) {
  const std::pair<const char*, float> cases[] = {
      {"box 1 2 3", 6},
      {"box 2 2 2 bevel .1", 7.885f},
      {"block 1 1 1 0 0 -1 mirror x", 4},
      {"wedge 1 2 3", 3},
      {"cyl 1 2 sides 64 axis x", 2 * kPi},
      {"cyl 1 2 sides 64 arc 90 axis z", kPi / 2},
      {"cone 1 3 sides 64", kPi},
      {"tube 2 1 1 sides 64", 3 * kPi},
      {"sphere 1 sides 64 scale -1 1 1", 4 * kPi / 3},
      {"lathe 1 1 1 0 sides 64", kPi},
      {"extrude 1  0 0  0 2  1 2  1 1  2 1  2 0", 3},
      {"extrude 1  0 0  2 0  2 1  1 1  1 2  0 2 axis z", 3},
      {"beam 1 1  0 0 0  0 2 0  0 2 2", 4},
      {"rod 1  0 0 0  0 3 4 sides 64", 5 * kPi},
  };
  for (const auto& [line, volume] : cases) {
    const Model model = Build(fmt::format("model m\n{}", line));
    // Round shapes fall a little short of the exact value, a 64-sided disc by about 0.16 %, which
    // the 1 % allows for. The rod's path is 5 long by 3-4-5, hence 5 pi.
    EXPECT_NEAR(VolumeOf(*model.nodes[0].surfaces.at(0).mesh), volume, volume * 0.01f) << line;
  }
}

TEST(Model, ParametersCopiesAndGroups) {
  const Model model = Build(R"(
model wheel r=1 colour=red
  cyl $r .2 axis x on 0 0 0 $colour sides 4 solid
model m axles=1
  let gap 1+1
  with repeat $axles 0 0 $gap*2
    group right|left at $gap 0 0 rot 0 30 0 mirror x
      use wheel colour=blue|green-
    end
  end
  box 1 1 1 if $axles>2
)",
                            "m axles=2");
  // The root plus a right and a left group for each of two axles. The box is left out, since 2 is
  // not greater than 2.
  ASSERT_EQ(model.nodes.size(), 5u);
  EXPECT_TRUE(model.nodes[0].surfaces.empty());
  // The second axle's mirrored group: one repeat of gap * 2 puts it at z 4, and the mirror turns x
  // 2 into -2 and the angle of 30 into -30.
  const Model::Node& left = model.nodes[4];
  EXPECT_EQ(left.name, "left");
  EXPECT_THAT(left.position, IsAt(Vec3(-2, 0, 4)));
  EXPECT_THAT(left.rotation * kForward, IsAt(Euler(0, -30, 0) * kForward));
  EXPECT_EQ(left.surfaces.at(0).mesh->Uvs()[0], palette::Point("green-"));
  EXPECT_NEAR(model.bounds.min.y, 0, 1e-5f);
  ASSERT_EQ(model.solids.size(), 4u);
  // A wheel with 4 sides and radius 1 stands on a flat side, so its centre is the square root of
  // 0.5 above the ground and not 1.
  EXPECT_THAT(model.solids[3].center, IsAt(Vec3(-2, std::sqrt(0.5f), 4)));
}

TEST(Model, MistakesNameFileLineAndReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"box 1 2", "test.model:2: 'box' takes W H D, but has 2 numbers"},
      {"box 1 2 3 at 1 2 red", "test.model:2: 'at' needs more numbers"},
      {"box 1 2 3 puce", "test.model:2: 'puce' is neither a colour nor a modifier"},
      {"box 1 2 $h", "test.model:2: nothing is called '$h'"},
      {"box 1 2 1/0", "test.model:2: '1/0' is not a number"},
      {"\nblob 1", "test.model:3: 'blob' is not a shape"},
      {"group a\nbox 1 1 1", "test.model:2: this 'group' has no 'end'"},
      {"use other", "test.model:2: no model is called 'other'"},
      {"use m size=2", "test.model:2: 'm' has no parameter 'size'"},
      {"use m", "test.model:2: 'm' uses itself"},
      {"model m", "test.model:2: the name 'm' is taken by test.model:1"},
  };
  for (const auto& [lines, message] : cases) {
    EXPECT_THAT([&] { Build(fmt::format("model m\n{}", lines)); },
                testing::ThrowsMessage<ContentError>(testing::StrEq(message)));
  }
}

TEST(Model, WhatNothingDrawsAnyMoreIsLetGoWithItsPictureAndBuiltAgainWhenAsked) {
  // Weak pointers watch the poster and its picture without keeping them, while cone and belt are
  // held and must survive the drop.
  const std::weak_ptr<const Mesh> poster = LoadMesh("poster");
  const std::weak_ptr<Texture> picture = Texture::Load("art/world/poster.png");
  const MeshRef cone = LoadMesh("traffic_cone");
  const TextureRef belt = Texture::Load("art/world/belt.png");
  DropUnusedAssets();
  EXPECT_TRUE(poster.expired());
  EXPECT_TRUE(picture.expired()) << "the material of the poster held it";
  // The same pointer as before shows that a held asset is handed out again and not built twice.
  EXPECT_EQ(LoadMesh("traffic_cone"), cone);
  EXPECT_EQ(Texture::Load("art/world/belt.png"), belt);
  EXPECT_GT(LoadMesh("poster")->TriangleCount(), 0);
}

TEST(Model, EveryModelOfTheGameBuilds) {
  for (const std::string& name : ModelNames()) EXPECT_NO_THROW(LoadModel(name)) << name;
}

}  // namespace
}  // namespace hn
