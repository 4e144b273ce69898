#pragma once

#include <array>
#include <map>
#include <string_view>

#include "engine/ui/label.h"
#include "hud/hud_helpers.h"
#include "hud/level/active_level.h"
#include "hud/widgets/ui_slow_through_center_move.h"

namespace hn {

/// The letters picked up in this run, on the HUD and on their banner.
class LetterTracker {
public:
  struct Word {
    Handle<Object> root;
    /// For each letter, the look of its tile once it is collected.
    Objects collected;
  };

  struct View {
    /// A season without a word of its own spells the one of `Season::None`.
    std::map<Season, Word> words;
    Handle<UISlowThroughCenterMove> _collectLetterRoot;
    Handle<Label> bannerLetter;
  } view;

  explicit LetterTracker(const ActiveLevel& level) : _level(level) {}

  void SetUp();
  /// `name` is "F", "O", "R" or "K". False when that changes nothing.
  bool Collect(std::string_view name);
  int GetLettersCollected() const;
  bool AllCollected() const;

private:
  const Word& ShownWord() const;

  const ActiveLevel& _level;
  std::array<bool, 4> _collected{};
};

}  // namespace hn
