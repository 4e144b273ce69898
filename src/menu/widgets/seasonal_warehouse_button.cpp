/*
 * Switches the warehouse button to one season: `SetSeason` indexes the per-season tables with the
 * season and hands the chosen pictures and colour to the level buttons and icons.
 */
#include "menu/widgets/seasonal_warehouse_button.h"

namespace hn {

void SeasonalWarehouseButton::SetSeason(SeasonId season) {
  ShowOnly(seasons, season);
  ShowOnly(seasonsBigScreen, season);
  ShowOnly(seasonsBesideLevels, season);
  // A button is given its four star pictures before the update call that takes the season's
  // colour.
  for (const auto& button : levelButtons) {
    button->_smallGreyStar = starsSeasinalIconsSmallLocked[season];
    button->_smallGoldStar = starsSeasinalIconsSmall[season];
    button->_bigGreyStar = starsSeasinalIconsLocked[season];
    button->_bigGoldStar = starsSeasinalIcons[season];
    button->UpdateStarsVisuals(seasonalColors[season]);
  }
  starsCollectedIcon->picture = starsSeasinalIcons[season];
  easyChallengesIcon->picture = easyChallengesSeasinalIcons[season];
  normalChallengesIcon->picture = normalChallengesSeasinalIcons[season];
  hardChallengesIcon->picture = hardChallengesSeasinalIcons[season];
}

}  // namespace hn
