#pragma once

#include "engine/ui/sprite.h"
#include "menu/shop/operator_rules.h"
#include "menu/shop/stats_panel.h"

namespace hn {

/// An operator's tier, cash bonus and traits. Showing an operator also puts their bonuses in force, so the home screen
/// shows the one in use again before any level can start.
class OperatorStatsPanel final : public StatsPanel {
public:
  struct View {
    Handle<Label> _upgradeOperatorPlusPerLevel;
    Handle<Label> _cashBonusStatValue;
    Handle<ProgressBar> _cashBonusStatProgressBar;
    Handle<Label> _traitNameLabel_1;
    Handle<Label> _traitDescriptionLabel_1;
    Handle<Label> _traitNameLabel_2;
    Handle<Label> _traitDescriptionLabel_2;

    /// Of a trait's name, by its class: common, rare, epic and unique.
    Color _colorGreen;
    Color _colorRare;
    Color _colorEpic;
    Color _colorUnique;
    Color _colorLocked;
    Color _colorGrey;
  } view;

  OperatorTuning tuning;

  OperatorStatsPanel() : StatsPanel(kOperators, "Operator", "OP") {}

  void Update(int local) override { UpdateOperatorStatsPanel(local); }
  void UpdateOperatorStatsPanel(int operatorId) const;

private:
  int MaxTier(int local) const override { return tuning.GetOperatorMaxTier(local); }
  int PriceOfTier(int local, int tier) const override { return tuning.GetOperatorUpgradePrice(local, tier); }

  void ShowTrait(Label& name, Label& description, OperatorTrait trait, int tier) const;
  const Color& ClassColor(int traitId) const;
};

}  // namespace hn
