/*
 * Counts down to move a sprite's fill from full to empty and back, with _tweenTime seconds for
 * each direction.
 */
#pragma once

#include "engine/scene/application.h"
#include "engine/ui/sprite.h"

namespace hn {

/// Empties and refills the sprite of its object without end.
class FillTweener : public Component {
public:
  float _tweenTime = 2;

  void OnFirstFrame() override {
    _sprite = Owner().Get<Sprite>();
    _tweenTimeCurrent = _tweenTime;
  }

  void OnUpdate() override {
    _tweenTimeCurrent -= Time().delta;
    const float left = Clamp01(_tweenTimeCurrent / _tweenTime);
    // With 0.5 s of 2 s left, the fill is 0.25 while emptying and 0.75 while refilling.
    _sprite->fillAmount = _currentFillTarget == 0 ? left : 1 - left;
    if (_tweenTimeCurrent > 0) return;
    _currentFillTarget = 1 - _currentFillTarget;
    _tweenTimeCurrent = _tweenTime;
  }

private:
  Handle<Sprite> _sprite;
  float _tweenTimeCurrent = 0;
  float _currentFillTarget = 0;
};

}  // namespace hn
