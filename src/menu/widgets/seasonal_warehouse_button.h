#pragma once

#include <array>

#include "menu/rules/seasons.h"
#include "menu/widgets/main_menu_button.h"
#include "menu/widgets/parts.h"

namespace hn {

/// Dresses the seasonal button and screens for a season.
class SeasonalWarehouseButton : public Component {
public:
  struct Look {
    Color color;
    /// What the season's levels give in place of stars.
    Picture star;
    Picture starLocked;
    /// Of the easy, the normal and the hard challenges.
    std::array<Picture, 3> challengeIcons;
  };

  /// These four are indexed by `SeasonId`.
  std::array<Look, kSeasonCount> looks;
  Objects seasons;
  Objects seasonsBigScreen;
  Objects seasonsBesideLevels;

  MenuButtons levelButtons;
  Handle<Sprite> starsCollectedIcon;
  std::array<Handle<Sprite>, 3> challengesIcons;

  void SetSeason(SeasonId season);
};

}  // namespace hn
