#pragma once

#include <array>

#include "menu/shop/stats_panel.h"

namespace hn {

/// A forklift's tier as three rows of stars, with the next tier's in outline.
class ForkliftStatsPanel final : public StatsPanel {
public:
  struct View {
    // Each child is a star with the sprites "Fill" and "Outline" as its children.
    Handle<Object> _engineStarsGrid;
    Handle<Object> _tiresStarsGrid;
    Handle<Object> _hydraulicsStarsGrid;
    Objects _forklifStatsHelpPopups;
    Objects _forklifStatsStarsContainers;
  } view;

  Color STAR_FILLED = Color::Hex(0x41CD10);
  Color STAR_OUTLINE = STAR_FILLED;
  Color STAR_OUTLINE_GREY = STAR_FILLED;
  Color STAR_DISABLED{0, 0, 0, 128 / 255.0f};

  ForkliftStatsPanel() : StatsPanel(kForklifts, "Forklift", "FL") {}

  void Update(int local) override { UpdateForkliftStatsPanel(local); }
  void UpdateForkliftStatsPanel(int forkliftId) const;
  /// Shows what the rows mean in place of their stars, or the stars again.
  void ForkliftStatsHelpToggle();

private:
  int MaxTier(int local) const override { return ForkliftTierCap(GetForkliftRarity(local)); }
  int PriceOfTier(int local, int tier) const override {
    return GetForkliftUpgradePrice(GetForkliftRarity(local), tier);
  }

  void ApplyStarsToGridPreview(Object& grid, int maxStars, int currentCount, int previewCount,
                               bool canAffordUpgrade) const;

  bool forkliftStatsHelpVisible = false;
};

}  // namespace hn
