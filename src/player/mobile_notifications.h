#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hn {

/// Books the come-back reminder at each launch, and clears what is on display whenever the game comes to the front.
class mobileNotifications : public Component {
public:
  static constexpr int _idDaily = 0;
  static constexpr int _idPallet = 1;

  /// Minutes until the come-back reminder.
  int _DailyPalletTime = 4320;

  /// Books notification `id` for `minutes` from now, in place of an earlier one with that id.
  void SendNotification(const std::string& title, const std::string& text, float minutes, int id) const;
  void CancelAllDisplayedNotificationsFunction() const;

  void OnFirstFrame() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace hn
