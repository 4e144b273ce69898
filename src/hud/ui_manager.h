/*
 * Holds the collaborators of a level's HUD as direct members and answers three interfaces, for the
 * forklift's controls, the camera and the objects of the level, largely by passing a call to one
 * collaborator. The members are wired through their constructors with references to members above
 * them. Declaration order is therefore part of the design: C++ constructs members from top to
 * bottom and destroys them in reverse. What happens between collaborators at run time goes through
 * events, which the manager subscribes to once it is created.
 */
#pragma once

#include <memory>

#include "core/singleton.h"
#include "core/start_order.h"
#include "forklift/forklift_controls.h"
#include "hud/debug/debug_hooks.h"
#include "hud/level/guidance_arrow.h"
#include "hud/level/pallet_counter.h"
#include "hud/screens/level_exit.h"
#include "hud/screens/pause_screen.h"
#include "hud/screens/start_popup.h"
#include "hud/screens/tutorial.h"
#include "hud/summary/level_end.h"
#include "hud/ui_sprites.h"
#include "levels/camera/camera_gate.h"
#include "levels/level_hud.h"

namespace hn {

/// Runs a level from its start pop-up to its summary. It sits on "UI Root" and only owns, orders and forwards: the
/// work is done by the collaborators, whose widgets the scene fills in.
class UIManager : public Singleton<UIManager>, public LevelHud, public IForkliftControls, public ICameraGate {
public:
  // Has to be set before OnCreate, which gives UISprites its own copy of the pointer. From then on
  // both share ownership of the library.
  std::shared_ptr<UISpriteLibrary> uiSpriteLibrary;

  // Stands above the collaborators because they take it by reference. CameraViews and
  // ForksCameraWindow keep that reference, so a forklift assigned later reaches them without a
  // further call.
  ActiveLevel level;
  RunTally tally;
  LevelClock clock{level};
  LevelAnalytics analytics{level, clock, tally};
  LevelAudio audio{level};
  StatusBar status{level};
  PalletCounter counter{level, tally, status, analytics};
  GuidanceArrow arrow{*this};
  Notices notices{*this, level};
  SurvivalHud survival{level, clock, notices};

  CameraViews views{level};
  // The manager passes itself on while it is still being constructed. That works because the
  // window's constructor just stores the reference, and uses it later to schedule the fading of
  // its buttons.
  ForksCameraWindow forksCamera{*this, level};
  DriverControls controls{level};
  ControlPanel panel{*this, level};
  HandLayout hands;
  ControlSchemes schemes{level, panel};
  // Must stay below controls, schemes, views and forksCamera. Higher up it would be given
  // references to members that are not yet constructed.
  GamepadControls gamepad{level, controls, schemes, views, forksCamera};

  LetterTracker letters{level};
  PosterPanel posterPanel{*this, clock, controls, panel};
  Challenges challenges{level, clock, tally, notices, letters, posterPanel};
  AdrenalineRush rush{*this, level};
  CrashFailScreen crashFail{*this, level, tally, status, controls, views, forksCamera};
  // Takes challenges, rush and crashFail, so a new dependency between those and this one can only
  // point upwards in the list.
  Crashes crashes{level, clock, tally, status, challenges, rush, crashFail};

  RewardedOffers offers{level};
  SummaryCash cash{*this, level, audio, offers};
  LootBox lootBox{*this};
  SummaryScreen summary{*this, level, cash, lootBox};
  // Gathers what the level produced, from the clock and tally to the challenges and cash, so it
  // comes after all of them and after the summary.
  LevelResult result{level, clock, tally, analytics, letters, challenges, offers, cash, summary};
  // Its onDeactivate event leads back to DeactivateBeforeSummary, which shuts down the controls,
  // the forks camera and the HUD.
  LevelEnd end{*this, level, clock, tally, crashes, survival, result};
  LevelExit exit{*this, level, analytics, controls, views, summary};

  StartPopup startPopup{*this, level, controls, panel, forksCamera, gamepad, notices, survival};
  Tutorial tutorial{*this, level,   analytics, audio,       status,  controls,
                    panel, schemes, views,     forksCamera, gamepad, notices};
  LevelSettings settings{level, audio, schemes, hands};
  PauseScreen pause{level, analytics, status, schemes, views, forksCamera, gamepad, notices, settings};
  // Comes last because it takes startPopup, pause and end, which themselves depend on much of the
  // list above.
  DebugHooks debug{*this, level, clock, tally, counter, challenges, startPopup, pause, end};

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  int StartOrder() const override { return start_order::kUiManager; }
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override;

  /// Something other than the pause screen has the player's attention.
  bool IsPopupUp() const;

  // IForkliftControls
  void EnterForklift(Forklift_Controller& forklift) override;
  bool GetControls(std::string_view control) const override;
  float GetForwardButtonSpeed() const override;
  float GetReverseButtonSpeed() const override;
  void ZeroButtonSliders() override { controls.ZeroButtonSliders(); }
  bool GetSteeringWheelControl() const override { return schemes._steeringWheelControl; }
  float GetSteeringWheelInput() const override { return schemes.wheel->Input(); }
  // The same flag decides whether the two pedal speeds come from the gamepad or from the on-screen
  // sliders.
  bool IsUsingJoystickControls() const override { return schemes._usingJoystickControls; }
  float GetSteerAction() const override { return gamepad.SteerAmount(); }
  float GetMainCameraAspect() const override { return App().display.Aspect(); }

  // ICameraGate
  bool IsCameraControlLocked() const override { return views._cameraControlLocked; }
  bool GetTouchingControls() const override { return controls._touchingControls; }

  // LevelHud
  bool IsTutorialLevel() const override { return level.Is(LevelKind::Tutorial); }
  bool IsWinterLevel() const override { return level._season == Season::Winter; }
  // This is the clock's flag. TakesTheGamepad goes by tally._ended instead, so the two answers
  // need not change at the same moment.
  bool IsLevelFinished() const override { return clock._levelFinished; }
  // May be null: the forklift is set when EnterForklift runs, and callers have to allow for a
  // level without one.
  Forklift_Controller* GetForklift() const override { return level._fController; }
  void SetDirectionalArrowTarget(Object* target) override { arrow.SetDirectionalArrowTarget(target); }
  Object* GetDirectionalArrowTarget() const override { return arrow._directionalArrowTarget; }
  void ShowChallengeCompletedPopup(const std::string& text, const std::string& additionalText, bool) override {
    notices.ShowChallengeCompletedPopup(text, additionalText);
  }
  // The id matters in the tutorial alone. In other levels, ShowPopup(1) and ShowPopup(2) both open
  // the same start pop-up.
  void ShowPopup(int id) override { IsTutorialLevel() ? tutorial.ShowPopup(id) : startPopup.ShowStartPopup(); }
  void EnableFirstPopup() override;

  void RegisterPalletDelivery() override { counter.RegisterPalletDelivery(); }
  void UnregisterPalletDelivery() override { counter.UnregisterPalletDelivery(); }
  void SetTotalPalletsDelivered(int count) override { counter.SetTotalPalletsDelivered(count); }
  void RegisterCheckpointCollection() override { counter.RegisterCheckpointCollection(); }
  void PlayCheckpointCollectSound() override;
  void ShowTickAfterPalletDelivered(Object& anchor) override { counter.ShowTickAfterPalletDelivered(anchor); }

  // The float belongs to the interface and has no effect here: a crash is handled by its obstacle
  // alone.
  void OnCrash(Object& obstacle, float) override { crashes.OnCrash(obstacle); }
  void CollectLetters(const std::string& letter) override { challenges.CollectLetters(letter); }
  void CompletePostersChallenge() override { challenges.CompletePostersChallenge(); }
  void SetSnowballSize(float size) override { challenges.SetSnowballSize(size); }
  void ShowBoxCollectPanel() override { lootBox.ShowBoxCollectPanel(); }

  void AdBeforeSummary(bool) override { end.AdBeforeSummary(); }
  void FailRodeoMode(Object& cause) override { end.FailRodeoMode(cause); }
  void FailSurvivalMode(Object& pallet) override { end.FailSurvivalMode(pallet); }

  void SetNextSpawnTime(float seconds) override { survival.SetNextSpawnTime(seconds); }
  void ShowNextPalletLabel() override { survival.ShowNextPalletLabel(); }
  void HideNextPalletLabel() override { survival.HideNextPalletLabel(); }
  // The interface requires this method, but the call changes nothing in this HUD.
  void SetDelivery(int, int) override {}
  void SetPauseBetweenDeliveries() override { survival.SetPauseBetweenDeliveries(); }
  void RemovePauseBetweenDeliveries() override { survival.RemovePauseBetweenDeliveries(); }
  void NewPalletSpawnedNotification() override { survival.NewPalletSpawnedNotification(); }
  void NewLootPalletSpawnedNotification() override { survival.NewLootPalletSpawnedNotification(); }
  void PlayPalletDropFX(Object& pallet) override { survival.PlayPalletDropFX(pallet); }

private:
  // The lambdas capture this. The events they are attached to belong to members of the manager, so
  // neither side outlives the other.
  void ConnectCollaborators();
  /// A screen in front of the level that the gamepad works instead of the truck.
  bool TakesTheGamepad() const;
  // Runs on each sceneLoaded event between OnEnable and OnDisable, so that lookups cached for an
  // earlier scene are not reused.
  void OnSceneLoaded() { level.ClearFindCache(); }
  // Overwrites whatever is assigned; the test for an earlier forklift is in EnterForklift.
  void AssignForkliftControl(Forklift_Controller& forklift);
  void DeactivateBeforeSummary();
};

}  // namespace hn
