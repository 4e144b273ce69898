#pragma once

#include <vector>

#include "levels/delivery/delivery_flow.h"

namespace hn {

/// Tells from a pallet's contacts when the forklift has lifted it and when it has let go. It sits on the pallet's body.
class paletaDolna : public Component {
public:
  Handle<palletBase> _pb;
  bool _isLootBox = false;
  /// It must reach the floor before anything else touches it.
  bool _thisIsSurvivalPallet = false;
  /// Seconds that a lift or a release must last to count.
  float _delayBeforeAction = 0.5f;

  bool IsTouching() const { return _touching; }
  bool IsPicked() const { return _picked; }
  bool HasLanded() const { return _landedOnGround; }
  void FinishOnPalletDemand();

  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnFixedStep() override;
  void OnDisable() override;
  void OnContactEnter(const Contact& contact) override;
  void OnContactExit(const Contact& contact) override;

private:
  void JudgeLanding(const Object& other);
  void SetPicked(bool picked);
  void ReportPickup();
  float Height() const { return Owner().LocalPosition().y; }

  Handle<DeliveryFlow> _flow;
  Handle<LevelHud> _uiManager;
  Handle<Forklift_Controller> _currentForklift;
  std::vector<Handle<Object>> currentCollisions;
  float _delayBeforeActionCurrent = 0;
  float _baseYposition = 0;  ///< The height at which it last rested.
  bool _activated = false;
  bool _landedOnGround = false;
  bool _picked = false;
  bool _touching = false;
};

}  // namespace hn
