#pragma once

#include <string>

#include "engine/scene/object.h"

namespace hn {

/// A letter or a safety poster, collected by a touch. The children of its first child are its looks.
class CollectibleObject : public Component {
public:
  std::string _collectibleName;  ///< "F", "O", "R" or "K".
  int _childEnable = 0;          ///< Which look it has.
  bool _thisIsSafetyPoster = false;
  std::string _collectSound;
  Handle<Object> _CollectFX;
  Handle<Object> _CollectFXBlue;   ///< In winter.
  Handle<Object> _magnetCollider;  ///< The trigger that feels the forklift's magnet.
  float MagneticMoveSpeed = 1;     ///< m/s.

  void CollectItem();
  bool IsCollected() const { return _collected; }
  void SetMagnetic();
  void StartMovingToForklift(Object& target) { _targetTransform = target; }
  void DestroyItem() { Owner().SetActive(false); }

  void OnFirstFrame() override;
  void OnFixedStep() override;
  void OnContactEnter(const Contact& contact) override;
  void OnTriggerEnter(Object& other) override;

private:
  void ChooseLook();
  bool IsOnOffer() const;

  Handle<Object> _targetTransform;
  bool _collected = false;
  bool _isMagnetic = false;
};

}  // namespace hn
