#include "content/figures/tile_pictures.h"

#include <fmt/format.h>

#include "content/figures/figures.h"
#include "engine/render/model.h"
#include "engine/scene/application.h"
#include "player/items.h"

namespace hn {
namespace {

constexpr int kPixels = 320;

Picture Rendered(std::string model, Portrait portrait) {
  portrait.subject = [model = std::move(model)] { return LoadModel(model).Meshes(); };
  portrait.imageEffect = OutlineEffect(Color::Hex(0x14161c), 2.5f);
  return Picture::Of(Texture::FromPortrait(kPixels, kPixels, std::move(portrait)));
}

// From the waist up, and all to one scale, so that faces line up across the shop.
Picture OperatorPicture(int id) {
  const Bounds bust{{-0.3f, 0.9f, 0}, {0.3f, 2.06f, 0}};
  return Rendered(OperatorModel(id), {.yaw = 20, .pitch = 5, .frame = bust, .margin = 0});
}

Picture ForkliftPicture(int id) {
  return Rendered(fmt::format("forklift_{}", id), {.yaw = 56, .pitch = 17, .margin = 0.03f});
}

struct TileLibrary {
  TileLibrary() {
    Add("Operator", kOperatorModels, OperatorPicture);
    Add("Forklift", kForklifts.count, ForkliftPicture);
    Add("Decal", kDecals.count, [](int id) { return Picture::File(fmt::format("art/decals/{}.png", id)); });
  }

  void Add(std::string_view stem, int count, Picture (*picture)(int)) {
    for (int id = 0; id < count; ++id) library->sprites.push_back({fmt::format("{}_{}", stem, id), picture(id)});
  }

  std::shared_ptr<UISpriteLibrary> library = std::make_shared<UISpriteLibrary>();
};

}  // namespace

std::shared_ptr<UISpriteLibrary> TilePictures() { return App().Get<TileLibrary>().library; }

}  // namespace hn
