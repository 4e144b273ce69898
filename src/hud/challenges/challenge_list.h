#pragma once

#include <array>
#include <string>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "hud/hud_helpers.h"
#include "hud/level/active_level.h"

namespace hn {

/// The level's stored challenge progress.
ChallengeProgress StoredChallenges(const ActiveLevel& level);

/// What a slot asks for in this level, and what it pays.
std::string SlotText(ChallengeSlot slot, const ActiveLevel& level, TimeOrder order);

/// The six challenges of a level, as the start pop-up, the pause screen and the summary list them.
struct ChallengeList {
  struct Row {
    Handle<Label> name;
    Handle<Sprite> icon;
    Handle<Sprite> tag;  ///< Names the difficulty that the slot needs.
  };

  std::array<Row, kChallengeSlots.size()> rows;
  Handle<Label> count;

  /// The icon of an open challenge, by `Season`. It takes the colour of its row.
  std::array<Picture, 5> seasonalIcons;
  Picture doneSprite;
  Picture _lockedChallengeSprite;
  Color _challengesCompleted;
  Color _challengesNotCompleted;
  Color doneIconColor;

  void Show(const ActiveLevel& level, TimeOrder order) const;

private:
  /// Greys out the tags of the slots that the difficulty puts out of reach, and locks those not yet done.
  void SetChallengesToDifficulty(const ActiveLevel& level, const ChallengeProgress& progress) const;
};

}  // namespace hn
