#pragma once

#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "menu/widgets/parts.h"

// Small components for pictures and labels.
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

/// On a camera: outlines whatever it draws on a transparent background.
class ThumbnailOutline : public Component {
public:
  static constexpr float kMaxThickness = 8;

  Color outlineColor = kBlack;
  float thickness = 1.5f;  ///< Pixels, 0 to kMaxThickness.

  void OnCreate() override;

private:
  /// Before each picture, so that a change of the settings shows in the next one.
  void Apply();

  std::shared_ptr<Material> _material;
};

}  // namespace hn
