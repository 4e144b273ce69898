#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "menu/widgets/parts.h"

// Components that fit the menu to the shape of the screen.
namespace hn {

/// On a UI root: a wide screen keeps the full height, and one nearer to square (a tablet's) the full width.
class UiIpadCorrections : public Component {
public:
  void OnCreate() override { Apply(); }
  /// A window can change its shape after it was made.
  void OnUpdate() override;

protected:
  static constexpr float kWidestToFitWidth = 1.5f;
  /// Whether the root now fits the width.
  bool Apply();
  bool AspectChanged() const;

private:
  float _cameraAspect = 0;
};

/// The same, and on a screen that fits the width its tall lists are given a fixed height.
class iPadUICorrections : public UiIpadCorrections {
public:
  static constexpr float kClipHeight = 1100;

  std::vector<Handle<ScrollView>> _scrollViewPanels;

  void OnCreate() override;
  void OnUpdate() override;

private:
  struct Shape {
    Handle<ScrollView> panel;
    std::optional<Margins> stretchY;
    float height;
    float y;
  };

  /// Fixed while the root fits the width, as they were made otherwise.
  void SetClipHeights(bool fixed) const;

  std::vector<Shape> _madeShapes;
};

/// Keeps a picture in the room against the left or right edge of the screen, whatever the screen's shape.
class AnchorSpriteToScreen : public Component {
public:
  enum class Edge { kLeft, kRight };

  Edge edge = Edge::kLeft;
  /// The main camera when unset.
  Handle<Camera> camera;
  /// World units between the edge and the picture.
  float margin = 0.1f;

  void OnFirstFrame() override;
  void AnchorToLeft() { Anchor(0, 1); }
  void AnchorToRight() { Anchor(1, -1); }

private:
  void Anchor(float viewportX, float direction);

  Handle<MeshRenderer> _renderer;
};

}  // namespace hn
