#include "content/figures/tile_pictures.h"

#include <fmt/format.h>

#include <functional>
#include <map>

#include "content/figures/figures.h"
#include "engine/render/mesh.h"
#include "engine/render/model.h"
#include "engine/render/portrait.h"
#include "engine/scene/application.h"
#include "forklift/rules/paint_rules.h"
#include "menu/widgets/picture_effects.h"
#include "player/items.h"

namespace hn {
namespace {

constexpr int kPixels = 320;

// The pictures are taken when first shown, in the menu or after a level, so their camera outlives scene loads. It
// stays disabled: it draws no view of its own, only the portraits it is lent to.
Handle<const Camera> AddThumbnailCamera() {
  Camera* camera = nullptr;
  Scenes().BuildNow([&] {
    Object& object = Scenes().CreateObject("ThumbnailCamera");
    object.SurviveSceneLoads();
    camera = &object.Add<Camera>();
    camera->background = kClear;
    camera->SetEnabled(false);
    auto& outline = object.Add<ThumbnailOutline>();
    outline.outlineColor = Color::Hex(0x14161c);
    outline.thickness = 2.5f;
  });
  return camera;
}

Picture Rendered(Portrait portrait, Handle<const Camera> camera) {
  portrait.camera = camera;
  return Picture::Of(Texture::FromPortrait(kPixels, kPixels, std::move(portrait)));
}

/// The truck in the paint it wears on the turntable. A menu display keeps no colours of its own, so the groups that
/// a paint leaves alone show the palette's first point, as they do there.
std::vector<PlacedMesh> PaintedForklift(const Model& model, int paint) {
  const PaintPoints points = PointsOfPaint(paint, {});
  std::map<const Mesh*, Vec2> coats;
  for (const Model::Node& node : model.nodes) {
    for (int group = 0; group < kPaintGroups; ++group) {
      if (node.name != fmt::format("Paint{}", group + 1)) continue;
      for (const Model::Surface& surface : node.surfaces) coats[surface.mesh.get()] = points[group];
    }
  }
  std::vector<PlacedMesh> meshes = model.Meshes();
  for (PlacedMesh& part : meshes) {
    const auto coat = coats.find(part.mesh.get());
    if (coat == coats.end()) continue;
    auto painted = std::make_shared<Mesh>(*part.mesh);
    painted->FillUvs(coat->second);
    part.mesh = std::move(painted);
  }
  return meshes;
}

// From the waist up, and all to one scale, so that faces line up across the shop.
Picture OperatorPicture(int id, Handle<const Camera> camera) {
  const Bounds bust{{-0.3f, 0.9f, 0}, {0.3f, 2.06f, 0}};
  const auto subject = [model = OperatorModel(id)] { return LoadModel(model).Meshes(); };
  return Rendered({.subject = subject, .yaw = 20, .pitch = 5, .frame = bust, .margin = 0}, camera);
}

Picture ForkliftPicture(int id, int paint, Handle<const Camera> camera) {
  const auto subject = [id, paint] { return PaintedForklift(LoadModel(fmt::format("forklift_{}", id)), paint); };
  return Rendered({.subject = subject, .yaw = 56, .pitch = 17, .margin = 0.03f}, camera);
}

struct TileLibrary {
  TileLibrary() {
    Add("Operator", kOperatorModels, "", [this](int id) { return OperatorPicture(id, camera); });
    // One in each paint, so that a card shows the truck as it was last painted; only those shown are rendered.
    for (int paint = 0; paint < kPaints.count; ++paint) {
      Add("Forklift", kForklifts.count, fmt::format("_{}", paint),
          [this, paint](int id) { return ForkliftPicture(id, paint, camera); });
    }
    Add("Decal", kDecals.count, "", [](int id) { return Picture::File(fmt::format("art/decals/{}.png", id)); });
  }

  void Add(std::string_view stem, int count, std::string_view suffix, const std::function<Picture(int)>& picture) {
    for (int id = 0; id < count; ++id) {
      library->sprites.push_back({fmt::format("{}_{}{}", stem, id, suffix), picture(id)});
    }
  }

  Handle<const Camera> camera = AddThumbnailCamera();
  std::shared_ptr<UISpriteLibrary> library = std::make_shared<UISpriteLibrary>();
};

}  // namespace

std::shared_ptr<UISpriteLibrary> TilePictures() { return App().Get<TileLibrary>().library; }

}  // namespace hn
