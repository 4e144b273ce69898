#pragma once

#include "engine/scene/object.h"

namespace hn {

/// A button with one look for an offer that can be taken and one for an offer that cannot.
class WatchRewardedAdButton : public Component {
public:
  Handle<Object> _availableBg;
  Handle<Object> _notAvailableBg;

  void SetAvailable() { ChangeState(true); }
  void SetUnavailable() { ChangeState(false); }

  void ChangeState(bool available) {
    _availableBg->SetActive(available);
    _notAvailableBg->SetActive(!available);
  }
};

}  // namespace hn
