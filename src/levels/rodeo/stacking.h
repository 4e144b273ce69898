#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace hn {

class paletaDolna;

inline constexpr int kFullStack = 5;

/// Rides on a pallet of the stacking task and tells from its own height how far up the stack that pallet is.
class StackChecker : public Component {
public:
  Handle<paletaDolna> _paletaDolna;
  // World heights.
  float _requiredHeightStack2 = 0.8f;
  float _requiredHeightStack3 = 1.8f;
  float _requiredHeightStack4 = 2.8f;
  float _requiredHeightStack5 = 3.7f;

  bool IsTouchingForklift() const;
  bool IsAtStack2() const { return Height() >= _requiredHeightStack2; }
  bool IsAtStack3() const { return Height() >= _requiredHeightStack3; }
  bool IsAtStack4() const { return Height() >= _requiredHeightStack4; }
  bool IsAtStack5() const { return Height() >= _requiredHeightStack5; }
  /// 1 on the floor, up to 5.
  int Level() const { return 1 + IsAtStack2() + IsAtStack3() + IsAtStack4() + IsAtStack5(); }

private:
  float Height() const { return Owner().Position().y; }
};

/// What all the pallets show at one moment.
struct StackSurvey {
  int standing = 1;         ///< The highest level of a pallet that the forklift does not touch.
  bool topReached = false;  ///< Some pallet is at the fifth level, held or not.
  bool free = true;         ///< The forklift touches none.

  void Add(int level, bool touchingForklift);
  bool IsComplete() const { return free && topReached; }
};

/// Follows the stack up and down through the levels 2 to 4.
class StackCount {
public:
  /// The values that the counter takes, in order; none when nothing has changed.
  std::vector<int> Update(const StackSurvey& survey);

private:
  bool _registered[kFullStack]{};  ///< By level.
};

}  // namespace hn
