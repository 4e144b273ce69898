/*
 * Stages the garage models for the home screen and the shop. The two entry methods move the
 * camera's stand and the operator to stored positions and set the fork height; the player's saved
 * choices are then read from the inventory and put on the models. A forklift model is built on
 * first request, so Forklift() has to run before the type lists are read. Model changes run as
 * callbacks inside a short scale tween.
 */
#include "menu/display/forklift_display.h"

#include "engine/tween/tween.h"
#include "player/player_data_manager.h"

namespace hn {
namespace {

constexpr float kSwapOutTime = 0.01f;
constexpr float kSwapInTime = 0.15f;

void PlayScalePunch(Object* target, Vec3 base, std::function<void()> doSwap, float outTime, float inTime) {
  // With no target to animate, the swap still happens, at once.
  if (!target) return doSwap();
  StopTweens(*target);
  // A punch cut short can leave the model off its base scale, so each one starts again from the
  // base. With the two times above it lasts 0.01 + 0.15 + 0.15 = 0.31 seconds.
  target->SetLocalScale(base);
  TweenSequence(*target)
      .InRealTime()
      .Then(TweenLocalScale(*target, base * 0.95f, outTime).Eased(Ease::OutCubic))
      .ThenCall(std::move(doSwap))
      .Then(TweenLocalScale(*target, base * 1.05f, inTime).Eased(Ease::InSine))
      .Then(TweenLocalScale(*target, base, inTime).Eased(Ease::OutSine));
}

}  // namespace

void ForkliftDisplay::EnterHome() const {
  HideUniqueRarityEffect();
  view.cameraStand->SetLocalPosition(view._enviroMainMenuPosition);
  view._driverInMenu->SetLocalPosition(view._driverMainMenuPositon);
  SetAllShown({view._driverInMenu, view._forkliftInMenu, view._mainMenuItems}, true);
  LoadCustomization();
  view.forkPositioner->EnterHome();
  Play("EnviroTeleportRight");
  Play("ZoomDriverOutInstantly");
}

void ForkliftDisplay::EnterShop() const {
  view.cameraStand->SetLocalPosition(view._enviroCustomizationPosition);
  view._driverInMenu->SetLocalPosition(view.driverCustomizationPosition);
  view.forkPositioner->EnterShop();
  Hide(view._mainMenuItems);
}

void ForkliftDisplay::ShowOperatorInsteadOfForklift(bool showOperator) const {
  SetShown(view._driverInMenu, showOperator);
  SetShown(view._forkliftInMenu, !showOperator);
}

CustomizationComponent& ForkliftDisplay::Forklift(int type) const {
  // The builder has to enter the component in this list, as the next line dereferences it. A type
  // outside the list has already thrown in at().
  if (!view._mainForkliftCustomizationComponents.at(type)) view.buildForklift(type);
  return *view._mainForkliftCustomizationComponents[type];
}

void ForkliftDisplay::LoadCustomization() const {
  const Inventory& items = Player().items;
  const int type = items.GetCurrentForkliftType();
  // Must come first: building enters the model in the lists that are read to show it and to place
  // the pallet.
  CustomizationComponent& forklift = Forklift(type);
  ShowOnly(view._forkliftTypesCustomization, type);
  view.forkPositioner->PositionLootOnForklift();

  forklift.SwitchColor(items.GetForkliftPaint(type), false);
  forklift.SwitchDecal(items.GetForkliftDecal(type), false);
  forklift.ShowDecal();
  forklift.ApplyUpgradeVisualsFromPdM(type);
  Driver().ApplyDriver(items.GetCurrentDriver());
}

void ForkliftDisplay::SwapForkliftModel(int forkliftId) const {
  const auto swap = [this, forkliftId] { ShowOnly(view._forkliftTypesCustomization, forkliftId); };
  PlayForkliftSwapFx_ScalePunch(forkliftId, swap, kSwapOutTime, kSwapInTime);
}

void ForkliftDisplay::SwapDriverModel(int driverId, bool locked) const {
  const auto swap = [this, driverId, locked] {
    locked ? Driver().SwitchDriverToLocked(driverId) : Driver().ApplyDriver(driverId);
  };
  PlayDriverSwapFx_ScalePunch(swap, kSwapOutTime, kSwapInTime);
}

void ForkliftDisplay::PlayForkliftSwapFx_ScalePunch(int forkliftId, std::function<void()> doSwap, float outTime,
                                                    float inTime) const {
  const bool exists = kForklifts.HasLocal(forkliftId);
  // Called for its effect only: the model must exist before its handle is read below. It is the
  // incoming model that gets the punch.
  if (exists) Forklift(forkliftId);
  PlayScalePunch(exists ? view._forkliftTypesCustomization[forkliftId].Get() : nullptr, Vec3(1), std::move(doSwap),
                 outTime, inTime);
}

void ForkliftDisplay::PlayDriverSwapFx_ScalePunch(std::function<void()> doSwap, float outTime, float inTime) const {
  PlayScalePunch(view._driverInMenuMesh, view.baseScale, std::move(doSwap), outTime, inTime);
}

void ForkliftDisplay::Play(std::string_view move) const {
  const auto& [object, to, seconds] = view.moves.at(std::string(move));
  // A move still under way would go on writing the position against the new one.
  StopTweens(*object);
  if (seconds > 0) {
    TweenLocalPosition(*object, to, seconds).Eased(Ease::InOutSine);
  } else {
    object->SetLocalPosition(to);
  }
}

}  // namespace hn
