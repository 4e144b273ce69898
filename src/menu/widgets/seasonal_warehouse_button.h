/*
 * Holds the objects, colours and pictures of the seasons in parallel tables, so that a single
 * `SeasonId` picks a matching set from all of them, and the handles of the widgets that
 * `SetSeason` dresses.
 */
#pragma once

#include <array>

#include "menu/rules/seasons.h"
#include "menu/widgets/main_menu_button.h"
#include "menu/widgets/parts.h"

namespace hn {

/// Dresses the seasonal button and screens for a season.
class SeasonalWarehouseButton : public Component {
public:
  // The length is part of the type, so these tables have one entry for a season.
  template <class T>
  using BySeason = std::array<T, kSeasonCount>;

  // All of these are indexed by `SeasonId`.
  Objects seasons;
  Objects seasonsBigScreen;
  Objects seasonsBesideLevels;
  BySeason<Color> seasonalColors;
  BySeason<Picture> starsSeasinalIcons;
  BySeason<Picture> starsSeasinalIconsLocked;
  BySeason<Picture> starsSeasinalIconsSmall;
  BySeason<Picture> starsSeasinalIconsSmallLocked;
  BySeason<Picture> easyChallengesSeasinalIcons;
  BySeason<Picture> normalChallengesSeasinalIcons;
  BySeason<Picture> hardChallengesSeasinalIcons;

  MenuButtons levelButtons;
  Handle<Sprite> starsCollectedIcon;
  Handle<Sprite> easyChallengesIcon;
  Handle<Sprite> normalChallengesIcon;
  Handle<Sprite> hardChallengesIcon;

  void SetSeason(SeasonId season);
};

}  // namespace hn
