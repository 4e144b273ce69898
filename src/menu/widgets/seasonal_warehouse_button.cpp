#include "menu/widgets/seasonal_warehouse_button.h"

namespace hn {

void SeasonalWarehouseButton::SetSeason(SeasonId season) {
  const Look& look = looks[season];
  ShowOnly(seasons, season);
  ShowOnly(seasonsBigScreen, season);
  ShowOnly(seasonsBesideLevels, season);
  for (const auto& button : levelButtons) {
    button->_smallGreyStar = button->_bigGreyStar = look.starLocked;
    button->_smallGoldStar = button->_bigGoldStar = look.star;
    button->UpdateStarsVisuals(look.color);
  }
  starsCollectedIcon->picture = look.star;
  for (size_t group = 0; group < challengesIcons.size(); ++group)
    challengesIcons[group]->picture = look.challengeIcons[group];
}

}  // namespace hn
