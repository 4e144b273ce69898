/*
 * Slides a target sideways with the steering and turns a source object to face it, taking the
 * guide lines along. FollowWheel and Drift choose the sideways position, and both end in Aim.
 */
#include "forklift/forklift_look_at.h"

#include <algorithm>
#include <cmath>

namespace hn {
namespace {

void SetLocalX(Object& object, float x) {
  object.SetLocalPosition({x, object.LocalPosition().y, object.LocalPosition().z});
}

}  // namespace

const Quat ForkliftLookAt::LookAtExtraRot = Euler(180, 90, 90);

void ForkliftLookAt::Start() {
  if (_lookAtTarget) _lookAtStartPos = _lookAtTarget->LocalPosition();
}

void ForkliftLookAt::FollowWheel(float wheelInput) {
  if (_lookAtTarget && _lookAtSource) Aim(2 * wheelInput);
}

void ForkliftLookAt::Drift(float steeringTarget, bool firstPerson) {
  if (!_lookAtTarget || !_lookAtSource) return;
  float x = _lookAtTarget->LocalPosition().x;
  if (!firstPerson) {
    const float fromStart = x - _lookAtStartPos.x;
    // The 0.05 dead zone is half the 0.1 step, so the return cannot swing to and fro: 0.06 becomes
    // -0.04 and rests there.
    if (steeringTarget == 0 && std::abs(fromStart) > 0.05f) x -= std::copysign(0.1f, fromStart);
    x = std::clamp(x + steeringTarget / 1000, _lookAtMinPosX, _lookAtMaxPosX);
  }
  // In first person x is unchanged, but the source is still aimed.
  Aim(x);
}

void ForkliftLookAt::Aim(float x) {
  SetLocalX(*_lookAtTarget, x);
  const Vec3 target = _lookAtTarget->Position();
  const Vec3 moved = target - _lastLookAtTargetPos;
  // The rotation is worked out anew only once the target has moved more than a millimetre in the
  // world.
  if (!_cachedLookRot || glm::dot(moved, moved) > 1e-6f) {
    _lastLookAtTargetPos = target;
    _cachedLookRot = LookRotation(target - _lookAtSource->Position()) * LookAtExtraRot;
    for (Object* handle : {_LineRear.Get(), _LineFront.Get()}) {
      if (handle && handle->Parent()->IsActive()) SetLocalX(*handle, x);
    }
  }
  _lookAtSource->SetRotation(*_cachedLookRot);
}

void ForkliftLookAt::ShowLines(bool shown) {
  for (Object* handle : {_LineRear.Get(), _LineFront.Get()}) {
    if (handle) handle->Parent()->SetActive(shown);
  }
}

}  // namespace hn
