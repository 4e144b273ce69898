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
  frame.levelLabel->SetText(state.bought
                                ? fmt::format("{} [FFCF30]{}/{}", Localize("LevelLabel"), state.tier, state.cap)
                                : Localize("DriverLabel"));

  const float factor = CashFactorPerTier(GetOperatorRarity(operatorId));
  const auto tier = static_cast<float>(state.tier);
  view._cashBonusStatValue->SetText(DecimalText(factor * tier));
  view._cashBonusStatProgressBar->SetValue(tier / static_cast<float>(state.cap));
  view._upgradeOperatorPlusPerLevel->SetText(Localize("Stats_plusPerLevel", DecimalText(factor)));
  view._upgradeOperatorPlusPerLevel->Owner().SetActive(!state.IsMaxed());

  const auto [first, second] = TraitsOf(operatorId);
  ShowTrait(view.traits[0], first, state.tier);
  ShowTrait(view.traits[1], second, state.tier);
  if (first.id == 0) view.traits[0].name->SetKey("Stats_Operator_SpecialTraitsNone");
}

void OperatorStatsPanel::ShowTrait(const TraitLabels& labels, OperatorTrait trait, int tier) const {
  if (trait.id == 0) {
    labels.name->color = view._colorGrey;
    labels.name->SetText("");
    labels.description->SetText("");
  } else if (tier < trait.unlockTier) {
    labels.name->color = view._colorLocked;
    labels.name->SetKey("LockedLabel");
    labels.description->SetText(Localize("UpgradeOperatorLevelToUnlock", trait.unlockTier));
  } else {
    labels.name->color = view.classColors[static_cast<int>(TraitClass(trait.id))];
    labels.name->SetKey(fmt::format("Stats_Operator_Trait_{}", trait.id));
    labels.description->SetKey(fmt::format("Stats_Operator_Trait_Description_{}", trait.id));
  }
}

}  // namespace hn
