#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/ui/draw/batch_list.h"
#include "engine/ui/draw/mask_atlas.h"
#include "engine/ui/placement.h"

namespace hn {

/// A colour, or a gradient between two points.
struct Ink {
  Ink(Color color) : from(color), to(color) {}
  Ink(Color fromColor, Color toColor, Vec2 fromPoint, Vec2 toPoint)
      : from(fromColor), to(toColor), start(fromPoint), span(toPoint - fromPoint) {}

  Color At(Vec2 point) const;

  Color from;
  Color to;
  Vec2 start{0};
  Vec2 span{0};
};

/// Keeps the points with dot(point, normal) <= limit.
struct HalfPlane {
  Vec2 normal{0};
  float limit = 0;
};

/// Turns the shapes of widgets into triangles. It takes UI units around the centre of the current widget, and clips
/// on the processor, so a scroll view or a filled sprite never costs a draw call.
class Painter {
public:
  struct Rounding {
    float radius = 0;
    /// Above 0, only a line of this width inside the edge.
    float line = 0;
    /// Above 0, the edge fades over this distance to either side.
    float blur = 0;
    /// Leaves out the middle, which something else will cover.
    bool hollow = false;
  };

  explicit Painter(Fonts& fonts) : _fonts(fonts) {}

  /// Paints a frame by calling `paint`: a second time if the atlas ran full.
  template <class Paint>
  const BatchList& Frame(const Paint& paint) {
    ForgetIdleFiles();
    _list.Clear();
    paint();
    if (_atlas.IsFull()) {
      _atlas.Clear();
      _list.Clear();
      paint();
    }
    return _list;
  }
  void MoveTo(const Placement& placement);

  /// Until it is popped, nothing is painted beyond it.
  void PushCut(HalfPlane cut) { _cuts.push_back(cut); }
  void PopCut() { _cuts.pop_back(); }

  void Rectangle(const Box& box, const Ink& ink);
  void Rounded(const Box& box, Rounding rounding, const Ink& ink);
  /// `uv.min` belongs to the box's bottom left corner.
  void Image(const TextureRef& texture, const Box& box, const Box& uv, float radius, const Ink& ink);
  /// The texture's corners, a third of it each way, are drawn `corner` large, and the rest is stretched.
  void SlicedImage(const TextureRef& texture, const Box& box, float corner, const Ink& ink);
  void Glyph(Font font, uint32_t glyph, Vec2 pen, float em, float outline, const Ink& ink);

  Fonts& GetFonts() { return _fonts; }
  /// The PNG of that path; null, and logged once, when there is none.
  const TextureRef& File(const std::string& path);

private:
  struct Point {
    Vec2 position;
    Vec2 uv;
    Color color;
  };

  struct OpenFile {
    TextureRef texture;
    int idleFrames = 0;
  };

  /// All the game's pictures together would take more memory than the rest of it.
  void ForgetIdleFiles();
  void Quad(const TextureRef& texture, const Box& box, const Box& uv, const Ink& ink);
  /// Cuts, transforms and clips `_polygon`, and adds it to the list.
  void Emit(const TextureRef& texture);
  void Cut(HalfPlane cut);

  Fonts& _fonts;
  MaskAtlas _atlas;
  BatchList _list;
  std::map<std::string, OpenFile> _files;

  Placement _placement;
  /// Masks are made at this many pixels a unit. It ignores passing changes of scale, which would flood the atlas.
  float _sharpness = 1;
  /// Neither turned nor scaled, so masks can be put on whole pixels.
  bool _onPixels = true;
  std::vector<HalfPlane> _cuts;
  std::vector<Point> _polygon;
  std::vector<Point> _scratch;
  std::vector<OverlayVertex> _vertices;
};

}  // namespace hn
