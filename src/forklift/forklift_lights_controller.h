#pragma once

#include <functional>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"

namespace hn {

/// Fades a forklift's headlight cards in and out, on real time. The choice lasts for the rest of the run.
class ForkliftLightsController : public Component {
public:
  /// The material property that holds a card's opacity.
  enum class DriveMode { OpacityFloat, TintAlpha, ColorAlpha };

  std::vector<Handle<MeshRenderer>> _lightCards;
  Handle<Object> _extraOnObject;  ///< Shown while the lights are on. Optional, as are the materials.
  MaterialRef _lightsOnMaterial;
  MaterialRef _lightsOffMaterial;
  float _fadeIn = 0.15f;  ///< Seconds.
  float _fadeOut = 0.25f;
  bool _flickerOnEnable = true;
  int _flickerCount = 2;
  float _flickerStep = 0.05f;
  float _flickerLow = 0.25f;
  float _off = 0;  ///< Opacities.
  float _on = 1;
  bool _debug = false;

  bool IsOn() const { return _isOn; }
  void Toggle() { SetOn(!_isOn, false); }
  void SetOn(bool on, bool instant);

  void OnCreate() override;
  void OnDestroy() override { StopFades(); }

private:
  /// Those that still exist.
  std::vector<MeshRenderer*> Cards() const;
  void EnableCards(bool enabled);
  void DetectMode();
  float Opacity(const Material& material) const;
  void SetOpacity(Material& material, float opacity) const;
  void SetAll(float opacity);
  void FadeAll(float target, float duration, std::function<void()> onComplete);
  void Flicker();
  void StopFades();

  bool _isOn = false;
  DriveMode _mode = DriveMode::OpacityFloat;
  std::vector<Tween> _fadeTweens;
  Tween _flickerSeq;
};

/// Pulses the brightness of its object's renderer.
class AdditivePulseTest : public Component {
public:
  Color baseColor = kWhite;
  float speed = 6;  ///< Radians a second.
  float min = 0.1f;
  float max = 1;

  void OnCreate() override;
  void OnUpdate() override;

private:
  void SetIntensity(float intensity);

  Handle<MeshRenderer> _renderer;
  std::string_view _property;
};

}  // namespace hn
