/*
 * Runs the survival level's countdown, break and notices by passing work to the survival manager,
 * the clock and the notices. The time left lives in the shared clock: SetNextSpawnTime sets it and
 * the clock counts it down. Whether there is a break is read from its object being active.
 */
#include "hud/level/survival_hud.h"

#include "engine/render/particle_system.h"
#include "engine/ui/localization.h"
#include "levels/delivery/level_manager.h"
#include "levels/survival/survival_manager.h"

namespace hn {
namespace {

constexpr std::array kNewPalletKeys = {"UI_NewPallet", "UI_NewPallet2", "UI_NewPallet3", "UI_NewPallet4",
                                       "UI_NewPallet5"};
constexpr std::array kLootPalletKeys = {"UI_LootPalletDropped", "UI_LootPalletDropped2"};
constexpr float kDustReach = 1;
constexpr int kDustParticles = 40;

}  // namespace

// The level must have a survival manager here, whereas Fail also copes without one.
void SurvivalHud::Begin() {
  _level.survival->StartFirstDeliery();
  _clock.StartCountdown();
  view._PalletPressureUI->SetActive(true);
}

void SurvivalHud::Fail() {
  view._PalletPressureUI->SetActive(false);
  HideNextPalletLabel();
  if (_level.survival) _level.survival->FailSurvivalMode();
}

void SurvivalHud::SetNextSpawnTime(float seconds) {
  ShowNextPalletLabel();
  _clock.timer = seconds;
}

void SurvivalHud::NextRoundPalletPressure() {
  // Outside the break the request is ignored, so it cannot start a delivery early.
  if (view._PauseBetweenDelivieries->IsActive()) _level.survival->StartNextDelivery();
}

void SurvivalHud::NewPalletSpawnedNotification() { _notices.Announce(Localize(App().random.Pick(kNewPalletKeys))); }

void SurvivalHud::NewLootPalletSpawnedNotification() {
  _notices.Announce(Localize(App().random.Pick(kLootPalletKeys)));
}

void SurvivalHud::PlayPalletDropFX(const Object& pallet) const {
  if (!_level._lm) return;
  for (ParticleSystem* dust : _level._lm->_survivalModePalletDropParticles) {
    // Dust rises only at spots less than 1 unit from the pallet: one at 0.8 emits 40 particles,
    // one at 1.0 none.
    if (dust && glm::distance(dust->Owner().Position(), pallet.Position()) < kDustReach) dust->Emit(kDustParticles);
  }
}

}  // namespace hn
