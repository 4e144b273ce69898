#pragma once

#include <optional>
#include <string>

#include "menu/shop/money_widget.h"

namespace hn {

/// The menu's rewarded ads: for cash, for letters, and to unlock the selected tile. The reward is paid on the menu's
/// frame, whatever thread the ads service grants it on.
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
  void WatchAdToUnlockDriver();
  void WatchAdToUnlockForklift();
  void WatchAdToUnlockPaint();
  void WatchAdToUnlockDecal();

private:
  /// True if the ad is on the screen.
  bool TryStartRewardedAd(const std::string& placement, const std::string& rewardType, int rewardValue);
  int SelectedTileId() const;
  void Poll();
  /// Pays for the first pending request in the order of the flags below.
  void HandleRewardGranted();
  void TrackRewardedGranted() const;
  void UpdateAdButtonsSelection(bool rewardedReady);
  /// A null button is skipped.
  static void SetSelectIfActive(mainMenuButton* button, bool selected);
  void GrantCashToPlayerAfterTimeout();
  void GrantLettersToPlayerAfterTimeout();
  void FinishMoneyGrant();

  MenuScreens& _screens;
  MenuCounters& _counters;
  ShopMenu& _shop;
  MoneyWidget& _money;

  std::string _pendingRewardedPlacement;
  std::string _pendingRewardedType;
  int _pendingRewardedValue = 0;
  // What the ad on the screen pays for, in the order in which a reward goes to them. An ad that closes without a
  // reward drops them all.
  bool _unlockDriverAfterAd = false;
  bool _unlockForkliftAfterAd = false;
  bool _unlockPaintAfterAd = false;
  bool _unlockDecalAfterAd = false;
  bool _grantCashAfterAd = false;
  bool _grantLettersAfterAd = false;
  /// None until the buttons have been given a look.
  std::optional<bool> _lastRewardedReady;
};

}  // namespace hn
