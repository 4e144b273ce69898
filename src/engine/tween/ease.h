#pragma once

namespace hn {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
};

/// 0 at `t` = 0 and 1 at `t` = 1; `t` is clamped to that range. The back and elastic curves overshoot.
float Evaluate(Ease ease, float t);

}  // namespace hn
