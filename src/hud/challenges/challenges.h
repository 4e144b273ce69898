#pragma once

#include <optional>
#include <string_view>

#include "hud/challenges/letter_tracker.h"
#include "hud/challenges/notices.h"
#include "hud/challenges/poster_panel.h"
#include "hud/level/run_tally.h"

namespace hn {

/// Completes the level's challenges as they happen or at its end, and pays each the first time.
class Challenges {
public:
  /// Paid in this run, and already in the player's wallet.
  int _cashEarnedForChallenges = 0;

  Challenges(const ActiveLevel& level, const LevelClock& clock, const RunTally& tally, Notices& notices,
             LetterTracker& letters, PosterPanel& posterPanel)
      : _level(level), _clock(clock), _tally(tally), _notices(notices), _letters(letters), _posterPanel(posterPanel) {}

  // What the truck still rolls into, or the magnet brings, after the end no longer counts.
  void CollectLetters(std::string_view letter);
  void CompletePostersChallenge();
  void CompleteNutcrackersChallenge();
  void SetSnowballSize(float size);

  /// Judges what only the end of the level can tell.
  void UpdateChallenges();

private:
  bool Holds(ChallengeSlot slot) const;
  void Complete(ChallengeSlot slot);
  void Pay(ChallengeSlot slot);
  void Record(ChallengeSlot slot) const;
  bool IsDone(ChallengeSlot slot) const;

  const ActiveLevel& _level;
  const LevelClock& _clock;
  const RunTally& _tally;
  Notices& _notices;
  LetterTracker& _letters;
  PosterPanel& _posterPanel;

  bool _forkCollected = false;
  float _allLettersCollectTime = 0;
  int _postersFound = 0;
  int _nutcrackersCracked = 0;
};

}  // namespace hn
