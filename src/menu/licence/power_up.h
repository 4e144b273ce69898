#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/ui/label.h"
#include "menu/widgets/parts.h"

namespace hn {

/// One entry of the power-up shop. Its object is named after the power-up's index.
class PowerUp : public Component {
public:
  int Price = 0;
  /// Else it costs small ones.
  bool RequiresBigTokens = false;
  std::string _nameKey;
  std::string _descKey;

  Handle<Label> _priceLabel;
  Handle<Label> _activeLabel;
  Handle<Label> _timerLabel;
  Handle<Label> _timeInHomeScreen;
  Handle<Object> _activeBG;
  Handle<Object> _canBuyBG;
  Handle<Object> _cantBuyBG;
  Handle<Object> _selectedState;

  /// Its time ran out.
  Event<> onEnded;

  int Index() const { return NumberInName(Owner()); }
  bool IsActive() const { return _timeLeft.has_value(); }
  bool CanAfford() const;

  /// Shows it as running until then; as off if the text is no time.
  void Activate(const std::string& endTime);
  void Deactivate();
  void Select() const { Show(_selectedState); }
  void Deselect() const { Hide(_selectedState); }
  /// With the look of whether the player can pay it.
  void ShowPrice() const;

  /// Updates the two timers, and ends it when its time has come.
  void CountDown();

private:
  void SetCanBuy() const;
  void SetCantBuy() const;

  /// When it ends; empty while it is off.
  std::optional<std::chrono::local_seconds> _timeLeft;
};

/// Drives an entry's countdown from an object that stays active, since the home screen shows it too.
class PowerUpHelper : public Component {
public:
  Handle<PowerUp> _powerUp;

  void OnUpdate() override { _powerUp->CountDown(); }
};

}  // namespace hn
