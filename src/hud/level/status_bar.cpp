/*
 * Picks the readouts a level shows from its kind and difficulty, and draws the crash readout.
 * ShowReadoutsOfLevel sets up the whole bar and resets the crash text to 0. Later counts are
 * passed in by the caller, as the bar remembers only the limit.
 */
#include "hud/level/status_bar.h"

#include "hud/hud_helpers.h"
#include "player/player_data_manager.h"

namespace hn {
namespace {

struct Readouts {
  bool clock = false;
  bool pallets = false;
  bool letters = false;
  bool crashes = false;
};

Readouts ReadoutsOf(LevelKind kind, Difficulty difficulty) {
  // Zen counts as timed here, so checkpoint training in Zen shows its clock.
  const bool timed = difficulty != Difficulty::Easy;
  switch (kind) {
    case LevelKind::Tutorial:
    case LevelKind::Sandbox: return {};
    case LevelKind::CheckpointTraining: return {.clock = timed};
    case LevelKind::PalletsTraining: return {.clock = timed, .pallets = true};
    case LevelKind::ForkTraining: return {.clock = timed, .letters = true};
    case LevelKind::TimeTraining: return {.clock = true, .pallets = true};
    case LevelKind::CrashTraining: return {.clock = timed, .pallets = true, .crashes = true};
    case LevelKind::Rodeo: return {.clock = true, .pallets = true, .crashes = true};
    case LevelKind::Survival: return {.pallets = true, .crashes = true};  // Its countdown has a place of its own.
    case LevelKind::Random:
    case LevelKind::Career: break;
  }
  // Random and career levels get here; the other kinds have already returned, so Zen does not
  // strip their readouts.
  if (difficulty == Difficulty::Zen) return {.pallets = true};
  return {.clock = timed, .pallets = true, .letters = true, .crashes = true};
}

}  // namespace

void StatusBar::ShowReadoutsOfLevel(int palletsToDeliver) {
  const Readouts shown = ReadoutsOf(_level.kind, _level._currentDifficulty);
  view._timer->SetActive(shown.clock);
  view.pallets->SetActive(shown.pallets && palletsToDeliver > 0);
  view.letters->SetActive(shown.letters);
  view._uiCrashes->SetActive(shown.crashes && !Player().run.bonuses.CrashProof());
  // Sets the limit that ShowCrashCount reads, so it goes first.
  SetMaxCrashesAvailablePerDifficulty();
  ShowCrashCount(0);
}

void StatusBar::ShowCrashCount(int crashes) {
  // Two crashes read "2/5" with a limit of 5, and "2" with a limit of 0.
  const std::string limit = _maxCrashesAvailable > 0 ? "/" + std::to_string(_maxCrashesAvailable) : "";
  view._CrashesUICountLabel->SetText(std::to_string(crashes) + limit);
}

void StatusBar::BlinkCrashCount(int crashes) {
  view._uiCrashes->SetActive(true);
  ShowCrashCount(crashes);
  Blink(*view._CrashesUICountLabel, view._blinkRedIconColor, view._baseIconColor);
}

}  // namespace hn
