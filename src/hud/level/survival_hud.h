#pragma once

#include "hud/challenges/notices.h"
#include "hud/level/level_clock.h"

namespace hn {

/// The countdown to the next drop, the break between rounds and the notices of a survival level.
class SurvivalHud {
public:
  struct View {
    Handle<Object> _PalletPressureUI;
    Handle<Object> countdown;
    Handle<Object> _PauseBetweenDelivieries;
  } view;

  SurvivalHud(const ActiveLevel& level, LevelClock& clock, Notices& notices)
      : _level(level), _clock(clock), _notices(notices) {}

  /// The start pop-up has closed.
  void Begin();
  void Fail();

  void SetNextSpawnTime(float seconds);
  void ShowNextPalletLabel() { view.countdown->SetActive(true); }
  void HideNextPalletLabel() { view.countdown->SetActive(false); }
  void SetPauseBetweenDeliveries() { view._PauseBetweenDelivieries->SetActive(true); }
  void RemovePauseBetweenDeliveries() { view._PauseBetweenDelivieries->SetActive(false); }
  void NextRoundPalletPressure();

  void NewPalletSpawnedNotification();
  void NewLootPalletSpawnedNotification();
  void PlayPalletDropFX(const Object& pallet) const;

private:
  const ActiveLevel& _level;
  LevelClock& _clock;
  Notices& _notices;
};

}  // namespace hn
