/*
 * Compares the player's stars and experience with the amounts last announced, kept in the run
 * state, and slides in a pop-up for what has opened since. When a warehouse is found, only the
 * star half of the record has moved on, so the experience half still holds when the pop-up closes
 * and a game mode is looked for. The navigation goes back only when no mode follows.
 */
#include "menu/prompts/announcements.h"

#include "core/rounding.h"
#include "engine/tween/tween.h"
#include "player/player_data_manager.h"

namespace hn {
namespace {

constexpr float kSlideSeconds = 0.25f;

}  // namespace

Announcements::Record Announcements::Recorded() {
  const RunState& run = Player().run;
  return {RoundToInt(run.PreviousStars()), run.PreviousTotalXp()};
}

void Announcements::SetRecord(Record record) {
  RunState& run = Player().run;
  run._previousStars = static_cast<float>(record.stars);
  run._previousTotalXp = record.experience;
}

Announcements::Record Announcements::Current() {
  return {CareerStars(), static_cast<float>(Player().wallet.playerExperience)};
}

void Announcements::AnnounceWhatIsNew() {
  const Record before = Recorded();
  SetRecord({CareerStars(), before.experience});
  if (const auto warehouse = NewlyOpenedWarehouse(_starsToUnlockWarehouse, before.stars, CareerStars())) {
    // The pictures start with the second warehouse, so the value 1 shows entry 0.
    ShowNewWarehouseOrGameModePopup(Type::Warehouse, *warehouse - 1);
  } else {
    AnnounceGameMode();
  }
}

bool Announcements::AnnounceGameMode() {
  // The mode is worked out before the record moves on, since afterwards both amounts of experience
  // would be equal.
  const auto mode = NewlyOpenedMode(_menu.licence, FloorToInt(Recorded().experience), Player().wallet.playerExperience);
  SetRecord(Current());
  if (mode) ShowNewWarehouseOrGameModePopup(Type::GameMode, static_cast<int>(*mode));
  return mode.has_value();
}

void Announcements::ShowNewWarehouseOrGameModePopup(Type type, int id) {
  log::Warn("New Warehouse or Game Mode popup called");
  _menu.screens.DeactivateAllScreensTemp();
  const bool warehouse = type == Type::Warehouse;
  SetShown(view._newWarehousePopup_WarehousesContainer, warehouse);
  SetShown(view._newWarehousePopup_GameModesContainer, !warehouse);
  // The list that does not apply gets -1, which is no entry's index.
  ShowOnly(view._newWarehouseWarehouses, warehouse ? id : -1);
  ShowOnly(view._newWarehouseGameModes, warehouse ? -1 : id);
  Show(view._newWarehousePopupContainer);
  Slide(Vec3(0));
}

void Announcements::HideNewWarehouseOrGameModePopup() {
  // A second press during the slide out is dropped, so closing is scheduled once.
  if (_menu.host.IsCallPending("HideNewWarehousePopupAfterTimeout")) return;
  PlayMenuClick();
  Slide(kAway);
  _menu.host.CallLater("HideNewWarehousePopupAfterTimeout", kSlideSeconds,
                       [this] { HideNewWarehousePopupAfterTimeout(); });
}

void Announcements::HideNewWarehousePopupAfterTimeout() {
  Hide(view._newWarehousePopupContainer);
  if (!AnnounceGameMode()) _navigation.GoBackAfterPopup();
}

void Announcements::Slide(Vec3 elementsTo) const {
  const auto slide = [](Object& object, Vec3 to) {
    // A slide still under way is stopped, or two tweens would move one object.
    StopTweens(object);
    TweenLocalPosition(object, to, kSlideSeconds);
  };
  slide(*view._newWarehouseUnlockedElementsContainer, elementsTo);
  // The button mirrors the elements: at kAway they wait at y 2000 and it waits at -2000.
  slide(*view._newWarehouseContinueButton, -elementsTo);
}

}  // namespace hn
