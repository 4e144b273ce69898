#pragma once

#include "engine/scene/application.h"

namespace hn {

/// Shows and hides another object in turn.
class FlashObject : public Component {
public:
  Handle<Object> _go;
  float _flashSpeed = 0.5f;  ///< Seconds for each phase.

  void OnFirstFrame() override { _currentFlashtime = _flashSpeed; }

  void OnUpdate() override {
    _currentFlashtime -= Time().delta;
    if (_currentFlashtime > 0) return;
    _go->SetActive(!_go->IsActive());
    _currentFlashtime = _flashSpeed;
  }

private:
  float _currentFlashtime = 0;
};

}  // namespace hn
