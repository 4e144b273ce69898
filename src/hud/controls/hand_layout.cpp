/*
 * Mirrors the driving controls for the left or the right hand. Steering and pedals trade slots if
 * the steering is in the stronger hand's slot, gas and brake trade places if the gas is on the
 * wrong side, and the other buttons go to set coordinates. Applying the same hand again leaves the
 * layout as it is.
 */
#include "hud/controls/hand_layout.h"

namespace hn {
namespace {

enum Axis { kX, kY };

void MoveAlong(Object& object, Axis axis, float to) {
  Vec3 position = object.LocalPosition();
  position[axis] = to;
  object.SetLocalPosition(position);
}

void SetToSlotKeepLocal(Object& container, Object& slot, Vec3 position) {
  container.SetParentKeepingLocal(&slot);
  container.SetLocal({.position = position});
}

void SwapLocalPositionsX(Object& first, Object& second) {
  const float x = first.LocalPosition().x;
  MoveAlong(first, kX, second.LocalPosition().x);
  MoveAlong(second, kX, x);
}

}  // namespace

void HandLayout::ApplyLeftHandMode(bool leftHand, bool reachTruck) const {
  Object& handSlot = leftHand ? *leftSlot : *rightSlot;
  if (steeringContainer->Parent() == &handSlot) {
    // Each place is read before it is overwritten. For the left hand, with steering in the left
    // slot at A and pedals at B, steering goes to the right slot at B and pedals to the left slot
    // at A.
    const Vec3 steeringPlace = steeringContainer->LocalPosition();
    SetToSlotKeepLocal(*steeringContainer, leftHand ? *rightSlot : *leftSlot, pedalsContainer->LocalPosition());
    SetToSlotKeepLocal(*pedalsContainer, handSlot, steeringPlace);
  }
  ApplyPedalsOuterGas(leftHand);
  MoveAlong(*forkButtonsContainer, kX, leftHand ? forkButtonsX_LeftHand : forkButtonsX_RightHand);
  MoveAlong(*lightsButton, kX, leftHand ? lightsButtonsX_LeftHand : lightsButtonsX_RightHand);
  if (!reachTruck) return;
  MoveAlong(*reachTruckButtonsContainer, kX, leftHand ? reachTruckButtonsX_LeftHand : reachTruckButtonsX_RightHand);
  MoveAlong(*reachTruckButtonsContainer, kY, leftHand ? reachTruckButtonsY_LeftHand : reachTruckButtonsY_RightHand);
  MoveAlong(*upDownButtonsContainer, kY, leftHand ? upDownButtonsY_LeftHand : upDownButtonsY_RightHand);
}

void HandLayout::ApplyPedalsOuterGas(bool leftHand) const {
  const bool gasIsLeft = gasButton->LocalPosition().x < brakeButton->LocalPosition().x;
  // Gas belongs on the left for the left hand. With gas at x 100 and brake at -100, the two swap,
  // and a second call finds nothing to do.
  if (gasIsLeft != leftHand) SwapLocalPositionsX(*gasButton, *brakeButton);
}

}  // namespace hn
