/*
 * Fills the panel for one forklift: its name, its tier, and three grids of stars that show what is
 * earned, what the next tier adds and what the rarity allows. `ShowUpgradeButton` also tells
 * whether the upgrade is affordable, which picks the outline colour of the coming stars.
 */
#include "menu/shop/forklift_stats_panel.h"

#include <fmt/format.h>

#include "engine/ui/localization.h"
#include "engine/ui/sprite.h"

namespace hn {

void ForkliftStatsPanel::UpdateForkliftStatsPanel(int forkliftId) const {
  const UpgradeState state = StateOf(forkliftId);
  const bool affordable = ShowUpgradeButton(forkliftId);
  frame.nameLabel->SetKey(fmt::format("Forklift{}NameLabel", forkliftId));
  frame._upgradeLevelLabel->SetText(
      state.bought ? fmt::format("[FFFFFF]{} [FFCF30]{}/{}[-]", Localize("LevelLabel"), state.tier, state.cap)
                   : Localize("ForkliftLabel"));

  const Rarity rarity = GetForkliftRarity(forkliftId);
  const ForkliftStars caps = GetStarCaps(rarity);
  const ForkliftStars current = GetEarnedStarsForTier(rarity, state.tier);
  // `CanUpgrade` adds 1 or 0, so nothing is outlined for a forklift that is not bought or is at
  // its cap. A common one at tier 1 has 1, 0, 0 stars and previews 2, 1, 0.
  const ForkliftStars preview = GetEarnedStarsForTier(rarity, state.tier + state.CanUpgrade());
  // The grids stand in the order of the rows in `ForkliftStars`.
  const std::array grids{view._engineStarsGrid, view._tiresStarsGrid, view._hydraulicsStarsGrid};
  for (std::size_t row = 0; row < caps.size(); ++row) {
    ApplyStarsToGridPreview(*grids[row], caps[row], current[row], preview[row], affordable);
  }
}

void ForkliftStatsPanel::ForkliftStatsHelpToggle() {
  forkliftStatsHelpVisible = !forkliftStatsHelpVisible;
  SetAllShown(view._forklifStatsHelpPopups, forkliftStatsHelpVisible);
  SetAllShown(view._forklifStatsStarsContainers, !forkliftStatsHelpVisible);
}

void ForkliftStatsPanel::ApplyStarsToGridPreview(Object& grid, int maxStars, int currentCount, int previewCount,
                                                 bool canAffordUpgrade) const {
  for (int i = 0; i < grid.ChildCount(); ++i) {
    Object& star = grid.Child(i);
    Object& fill = star.Child(0);
    Object& outline = star.Child(1);
    const bool comesNext = i >= currentCount && i < previewCount;
    // Children beyond the cap are hidden, so a grid can hold more stars than this rarity uses.
    star.SetActive(i < maxStars);
    fill.SetActive(!comesNext);
    outline.SetActive(comesNext);
    fill.Get<Sprite>()->color = i < currentCount ? STAR_FILLED : STAR_DISABLED;
    outline.Get<Sprite>()->color = canAffordUpgrade ? STAR_OUTLINE : STAR_OUTLINE_GREY;
  }
}

}  // namespace hn
