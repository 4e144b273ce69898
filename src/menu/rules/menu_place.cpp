/*
 * Turns a level's return code into a menu place, trying the named codes first and then the
 * warehouses, where code n gives index n - 1.
 */
#include "menu/rules/menu_place.h"

#include "player/campaign.h"
#include "player/level_ids.h"

namespace hn {

MenuPlace PlaceForReturnCode(int code) {
  using enum MenuPlace::Kind;
  switch (code) {
    case kReturnDrivingTrainings:
    case kReturnPalletTrainings:
    // The driving code gives category 0, so the order of the codes sets the categories.
    case kReturnChallengeTrainings: return {Training, code - kReturnDrivingTrainings};
    case kReturnSeasonal: return {SpecialWarehouseLevels};
    case kReturnRodeo: return {Rodeo};
    case kReturnPlayMenu: return {Play};
    case kReturnSurvival: return {Survival};
    default: return code >= 1 && code <= kWarehouseCount ? MenuPlace{Warehouse, code - 1} : MenuPlace{Home};
  }
}

}  // namespace hn
