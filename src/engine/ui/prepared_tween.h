#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace hn {

/// An animation that is set up with the scene and played later. It plays while it is enabled and disables itself at
/// its end, so enabling a fresh one plays it. It starts out disabled, and works on any object, 3D ones too.
class PreparedTween : public Component {
public:
  enum class Repeat { kOnce, kLoop, kPingPong };

  PreparedTween();

  /// For RestartTweens and its kin; several may share one.
  std::string id;
  float duration = 0.3f;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  Repeat repeat = Repeat::kOnce;
  bool ignoreTimeScale = true;
  Event<> onFinished;

  /// Both go on from where it stands.
  void PlayForward();
  void PlayBackward();
  /// Stops it and shows its start.
  void Rewind();
  void Restart();
  /// Leaves everything as it is now.
  void Stop();

  void OnEnable() override;
  void OnUpdate() override;

protected:
  /// Shows the state at an eased progress, which may overshoot 0 to 1.
  virtual void Show(float progress) = 0;

private:
  float Length() const;
  void ShowNow();

  float _time = 0;
  bool _forward = true;
};

/// Of the object's local position.
class PositionTween : public PreparedTween {
public:
  Vec3 from{0};
  Vec3 to{0};

protected:
  void Show(float progress) override;
};

class ScaleTween : public PreparedTween {
public:
  Vec3 from{0};
  Vec3 to{1};

protected:
  void Show(float progress) override;
};

/// Of the object's local Euler angles, in degrees.
class RotationTween : public PreparedTween {
public:
  Vec3 from{0};
  Vec3 to{0, 0, -360};

protected:
  void Show(float progress) override;
};

/// Of the colour of the object's widget.
class ColorTween : public PreparedTween {
public:
  Color from{1, 1, 1, 1};
  Color to{1, 1, 1, 1};

protected:
  void Show(float progress) override;
};

/// Of the alpha of the object's widget, and so of all below it.
class AlphaTween : public PreparedTween {
public:
  float from = 0;
  float to = 1;

protected:
  void Show(float progress) override;
};

/// These act on every prepared tween of that id. One on a hidden object waits until the object is shown.
void RestartTweens(std::string_view id);
void PlayTweensForward(std::string_view id);
void PlayTweensBackward(std::string_view id);
void RewindTweens(std::string_view id);

/// Plays a prepared tween from its start whenever this object is shown.
class RestartOnShow : public Component {
public:
  explicit RestartOnShow(PreparedTween& tween) : _tween(tween) {}

  void OnEnable() override;

private:
  Handle<PreparedTween> _tween;
};

}  // namespace hn
