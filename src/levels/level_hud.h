#pragma once

#include <string>

namespace hn {

class Forklift_Controller;
class Object;

/// What the objects of a level report to the HUD, and the little that they ask of it.
/// `UIManager` implements it on the scene object "UI Root".
class LevelHud {
public:
  virtual ~LevelHud() = default;

  /// The HUD of the running level; null while "Ingame_UI" is not loaded.
  static LevelHud* Find();

  virtual bool IsTutorialLevel() const = 0;
  virtual bool IsWinterLevel() const = 0;
  /// True while the clock is stopped: before the first input and after the end.
  virtual bool IsLevelFinished() const = 0;
  /// The forklift being driven; may be null.
  virtual Forklift_Controller* GetForklift() const = 0;

  // Guidance. A null target hides the arrow.
  virtual void SetDirectionalArrowTarget(Object* target) = 0;
  virtual Object* GetDirectionalArrowTarget() const = 0;
  virtual void ShowChallengeCompletedPopup(const std::string& text, const std::string& additionalText, bool hard) = 0;
  /// Opens a pop-up of the tutorial.
  virtual void ShowPopup(int id) = 0;
  /// Hides the controls, locks the camera and opens the tutorial's welcome.
  virtual void EnableFirstPopup() = 0;

  // The counter.
  virtual void RegisterPalletDelivery() = 0;
  virtual void UnregisterPalletDelivery() = 0;
  virtual void SetTotalPalletsDelivered(int count) = 0;
  virtual void RegisterCheckpointCollection() = 0;
  virtual void PlayCheckpointCollectSound() = 0;
  virtual void ShowTickAfterPalletDelivered(Object& anchor) = 0;

  // Crashes and finds.
  virtual void OnCrash(Object& obstacle, float penalty) = 0;
  /// `letter` is "F", "O", "R" or "K", whatever the season shows.
  virtual void CollectLetters(const std::string& letter) = 0;
  virtual void CompletePostersChallenge() = 0;
  virtual void SetSnowballSize(float size) = 0;
  virtual void ShowBoxCollectPanel() = 0;

  // The end of the level.
  virtual void AdBeforeSummary(bool failed) = 0;
  virtual void FailRodeoMode(Object& cause) = 0;
  virtual void FailSurvivalMode(Object& pallet) = 0;

  // Survival.
  virtual void SetNextSpawnTime(float seconds) = 0;
  virtual void ShowNextPalletLabel() = 0;
  virtual void HideNextPalletLabel() = 0;
  virtual void SetDelivery(int round, int rounds) = 0;
  virtual void SetPauseBetweenDeliveries() = 0;
  virtual void RemovePauseBetweenDeliveries() = 0;
  virtual void NewPalletSpawnedNotification() = 0;
  virtual void NewLootPalletSpawnedNotification() = 0;
  virtual void PlayPalletDropFX(Object& pallet) = 0;
};

}  // namespace hn
