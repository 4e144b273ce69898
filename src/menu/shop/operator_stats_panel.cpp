/*
 * Fills the operator panel with the tier, the cash bonus and two trait rows, and writes the shown
 * operator's bonuses into the run state. The labels, the bar and the traits work from one state
 * read at the start, so they agree on the tier. Since an update overwrites those bonuses, whoever
 * shows another operator must later update the panel for the one in use.
 */
#include "menu/shop/operator_stats_panel.h"

#include "core/texts.h"
#include "engine/ui/localization.h"
#include "player/player_data_manager.h"

namespace hn {

void OperatorStatsPanel::UpdateOperatorStatsPanel(int operatorId) const {
  const UpgradeState state = StateOf(operatorId);
  Player().run.bonuses = BonusesOf(operatorId, state.tier);

  ShowUpgradeButton(operatorId);
  frame.nameLabel->SetKey(fmt::format("Driver{}NameLabel", operatorId));
  frame._upgradeLevelLabel->SetText(state.bought
                                        ? fmt::format("{} [FFCF30]{}/{}", Localize("LevelLabel"), state.tier, state.cap)
                                        : Localize("DriverLabel"));

  const float factor = CashFactorPerTier(GetOperatorRarity(operatorId));
  const auto tier = static_cast<float>(state.tier);
  view._cashBonusStatValue->SetText(DecimalText(factor * tier));
  // Both are floats here to keep the fraction: tier 5 under a cap of 20 fills 0.25 of the bar,
  // where integers would give 0.
  view._cashBonusStatProgressBar->SetValue(tier / static_cast<float>(state.cap));
  view._upgradeOperatorPlusPerLevel->SetText(Localize("Stats_plusPerLevel", DecimalText(factor)));
  view._upgradeOperatorPlusPerLevel->Owner().SetActive(!state.IsMaxed());

  const auto [first, second] = TraitsOf(operatorId);
  ShowTrait(*view._traitNameLabel_1, *view._traitDescriptionLabel_1, first, state.tier);
  ShowTrait(*view._traitNameLabel_2, *view._traitDescriptionLabel_2, second, state.tier);
  // Has to follow ShowTrait, which has just blanked this label and turned it grey.
  if (first.id == 0) view._traitNameLabel_1->SetKey("Stats_Operator_SpecialTraitsNone");
}

void OperatorStatsPanel::ShowTrait(Label& name, Label& description, OperatorTrait trait, int tier) const {
  // Tested before the tier, because an empty trait's default unlock tier of 0 would pass as
  // unlocked.
  if (trait.id == 0) {
    name.color = view._colorGrey;
    name.SetText("");
    description.SetText("");
  } else if (tier < trait.unlockTier) {
    // Reaching the unlock tier is enough: a trait of tier 10 is locked at 9 and open at 10.
    name.color = view._colorLocked;
    name.SetKey("LockedLabel");
    description.SetText(Localize("UpgradeOperatorLevelToUnlock", trait.unlockTier));
  } else {
    name.color = ClassColor(trait.id);
    name.SetKey(fmt::format("Stats_Operator_Trait_{}", trait.id));
    description.SetKey(fmt::format("Stats_Operator_Trait_Description_{}", trait.id));
  }
}

const Color& OperatorStatsPanel::ClassColor(int traitId) const {
  switch (TraitClass(traitId)) {
    case Rarity::Rare: return view._colorRare;
    case Rarity::Epic: return view._colorEpic;
    case Rarity::Unique: return view._colorUnique;
    default: return view._colorGreen;
  }
}

}  // namespace hn
