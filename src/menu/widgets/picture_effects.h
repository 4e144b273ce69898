#pragma once

#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "menu/widgets/parts.h"

// Small components for pictures, labels and screens of other shapes.
namespace hn {

/// Shows one of its pictures after the other, round and round.
class SpecialEventScreenshotSwitcher : public Component {
public:
  Objects _Screenshots;
  float _SwitchTime = 0;  ///< Seconds.

  void OnFirstFrame() override { _timer = _SwitchTime; }
  void OnUpdate() override;

private:
  float _timer = 0;
  int _current = 0;
};

/// Keeps a second label saying what the first says.
class ShadowScript : public Component {
public:
  Handle<Label> _text;
  Handle<Label> _myText;

  void OnFirstFrame() override { OnUpdate(); }
  void OnUpdate() override;
};

/// Stands a flat object of the 3D scene against the left or the right edge of the view.
class AnchorSpriteToScreen : public Component {
public:
  bool anchorToLeft = true;
  /// The main camera when unset.
  Handle<Camera> camera;
  float margin = 0.1f;  ///< Metres.

  void AnchorToLeft() const { Anchor(0, 1); }
  void AnchorToRight() const { Anchor(1, -1); }

  void OnFirstFrame() override { anchorToLeft ? AnchorToLeft() : AnchorToRight(); }

private:
  void Anchor(float viewportX, float direction) const;
};

/// On a camera: outlines whatever it draws on a transparent background.
class ThumbnailOutline : public Component {
public:
  Color outlineColor = kBlack;
  float thickness = 1.5f;  ///< Pixels.

  void OnCreate() override;
};

/// On a UI root: fits the screen's height, or on a tablet its width.
class UiIpadCorrections : public Component {
public:
  void OnCreate() override;

protected:
  static bool IsTablet();
};

/// The same, and on a tablet it gives some scroll views the height that was gained.
class iPadUICorrections : public UiIpadCorrections {
public:
  std::vector<Handle<Widget>> _scrollViewPanels;

  void OnCreate() override;
};

}  // namespace hn
