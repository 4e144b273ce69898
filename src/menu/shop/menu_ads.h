#pragma once

#include <functional>
#include <optional>
#include <string>

#include "menu/shop/money_widget.h"

namespace hn {

/// The menu's rewarded ads: for cash, for letters, and to unlock the selected tile.
class MenuAds {
public:
  static constexpr int kCashReward = 10'000;
  static constexpr int kLettersReward = 50;

  struct View {
    /// Both are selected while an ad is ready.
    Handle<mainMenuButton> _btnGetCash;
    Handle<mainMenuButton> _btnGetLetters;
  } view;

  MenuAds(MenuContext& menu, MenuCounters& counters, ShopMenu& shop, MoneyWidget& money);

  void WatchAdtoGetCash();
  void WatchAdtoGetLetters();
  void WatchAdToUnlockDriver() { WatchAdToUnlockSelected("unlock_driver"); }
  void WatchAdToUnlockForklift() { WatchAdToUnlockSelected("unlock_forklift"); }
  void WatchAdToUnlockPaint() { WatchAdToUnlockSelected("unlock_paint"); }
  void WatchAdToUnlockDecal() { WatchAdToUnlockSelected("unlock_decal"); }

private:
  struct Request {
    std::string placement;
    std::string rewardType;
    int rewardValue = 0;
    std::function<void()> grant;
  };

  void WatchAdToUnlockSelected(const std::string& type);
  void TryStartRewardedAd(Request request);
  void Poll();
  void HandleRewardGranted();
  void UpdateAdButtonsSelection(bool rewardedReady);
  void FinishMoneyGrant();

  MenuCounters& _counters;
  ShopMenu& _shop;
  MoneyWidget& _money;
  /// The request whose ad is on the screen.
  std::optional<Request> _pending;
  std::optional<bool> _lastRewardedReady;
};

}  // namespace hn
