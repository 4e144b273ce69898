#pragma once

#include "engine/scene/object.h"

namespace hn {

/// Puts the pedals under the player's stronger hand, and the steering under the other.
struct HandLayout {
  Handle<Object> leftSlot;
  Handle<Object> rightSlot;
  Handle<Object> steeringContainer;
  Handle<Object> pedalsContainer;
  Handle<Object> gasButton;
  Handle<Object> brakeButton;

  Handle<Object> forkButtonsContainer;
  float forkButtonsX_RightHand = 0;
  float forkButtonsX_LeftHand = -250;
  Handle<Object> lightsButton;
  float lightsButtonsX_RightHand = 0;
  float lightsButtonsX_LeftHand = -250;

  // The reach truck's extra buttons need room.
  Handle<Object> upDownButtonsContainer;
  float upDownButtonsY_RightHand = 0;
  float upDownButtonsY_LeftHand = -50;
  Handle<Object> reachTruckButtonsContainer;
  float reachTruckButtonsX_RightHand = 0;
  float reachTruckButtonsX_LeftHand = 0;
  float reachTruckButtonsY_RightHand = 0;
  float reachTruckButtonsY_LeftHand = -250;

  void ApplyLeftHandMode(bool leftHand, bool reachTruck) const;

private:
  void ApplyPedalsOuterGas(bool leftHand) const;
};

}  // namespace hn
