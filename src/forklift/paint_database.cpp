#include "forklift/paint_database.h"

#include "engine/render/palette.h"
#include "forklift/rules/paint_rules.h"

namespace hn {
namespace {

std::vector<PaintDatabase::PaintData> SampleSwatches() {
  std::vector<PaintDatabase::PaintData> paints;
  for (int id = 0; id < kPaintCount; ++id) {
    // A one-colour paint leaves the second group alone; with the body's point as its base, that group shows no
    // other colour.
    const Vec2 body = PointsOfPaint(id, {})[0];
    const Vec2 second = PointsOfPaint(id, {body, body, body})[1];
    paints.push_back(
        {.id = id, .doubleColor = second != body, .color1 = palette::Sample(body), .color2 = palette::Sample(second)});
  }
  return paints;
}

}  // namespace

PaintDatabase::PaintDatabase(std::vector<PaintData> paints) : _paints(std::move(paints)) { BuildCache(); }

const PaintDatabase& PaintDatabase::Standard() {
  static const PaintDatabase database(SampleSwatches());
  return database;
}

bool PaintDatabase::TryGet(int id, PaintData& entry) const {
  const auto found = _byId.find(id);
  if (found != _byId.end()) entry = found->second;
  return found != _byId.end();
}

void PaintDatabase::BuildCache() {
  for (const PaintData& paint : _paints) _byId[paint.id] = paint;
}

}  // namespace hn
