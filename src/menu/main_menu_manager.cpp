/*
 * Wires the menu's parts together and drives them from the engine's callbacks. OnCreate builds the
 * licence table and subscribes to events, OnFirstFrame settles settings and services and then
 * begins the startup flow, and OnUpdate sends out the frame and tick events. When the player data
 * is replaced, everything visible is rebuilt through RefreshAllFromPlayerData.
 */
#include "menu/main_menu_manager.h"

#include "core/rounding.h"
#include "player/analytics.h"
#include "player/player_data_manager.h"
#include "player/sound_manager.h"
#include "services/games_service.h"

namespace hn {
namespace {

constexpr float kTickSeconds = 0.25f;

/// The answer is of no use to the menu: the cloud manager signs in by itself.
void ProcessAuthentication(SignInStatus) {}

}  // namespace

void mainMenuManager::OnCreate() {
  // Filled first, because MenuContext::LicenceLevel reads this table and the locks of several
  // lists depend on it.
  context.licence = LicenceTable(context.options._maxLevel);
  UISprites::Init(uiSpriteLibrary);
  startup.ShowLoadingScreenAtCreation();

  // The player data is no part of this menu, so the subscription names this object as its
  // subscriber. The events below belong to members and go when the menu does.
  Player().OnPlayerDataReloaded.Subscribe(*this, [this] { OnDataReplaced(); });
  settings.onDataRemoved.Subscribe([this] { OnDataReplaced(); });
  home.onFirstVisit.Subscribe([this] { startup.StartNormalMenuFlow(); });
  context.events.onGoingHome.Subscribe([this] {
    // The language may have changed.
    posters.SetupPosterScreen();
  });
}

void mainMenuManager::OnEnable() {
  actions.Gameplay().Disable();
  actions.UI().Enable();
}

void mainMenuManager::OnDisable() { context.looks.Forget(); }

void mainMenuManager::OnFirstFrame() {
  Player().items.GrantStartingItems();
  home.CheckForGamepad();
  if (!context.options._isUsingOnlineFeatures) home.RemoveOnlineEntries();
  // CurrentSeason is empty until SpecialWarehouseSetup has opened a warehouse, and an empty value
  // never equals kWinter.
  news.OfferWinterNews(season.CurrentSeason() == kWinter);
  settings.SetCurrentLanguageInGame();
  settings.SetDifficultyAndQualityInSettings();
  settings.SetQualityAtStart();
  review.Prepare();

  IGamesService& games = App().Require<IGamesService>();
  games.Activate();
  games.SignIn(ProcessAuthentication);

  StartRoutine(startup.ResolveAdroidStartupFlow());
}

void mainMenuManager::OnUpdate() {
  _uiTick -= Time().delta;
  if (_uiTick <= 0) {
    // The remainder is dropped, so a frame of one second sends one tick, not four.
    _uiTick = kTickSeconds;
    context.events.onTick();
  }
  context.events.onFrame();
  posters.ScrollWithGamepad();
}

void mainMenuManager::OnApplicationPause(bool paused) {
  if (!paused) return;
  const int seconds = RoundToInt(Time().realNow - Player().run._sessionStartTime);
  HNAnalytics::Log("pause_or_quit_main_menu", {{"seconds_from_session_start", seconds}});
}

void mainMenuManager::RefreshAllFromPlayerData() {
  // The language goes first, since screens prepared further down, such as the rodeo's, build their
  // labels from localized text.
  settings.SetCurrentLanguageInGame();
  settings.SetQualityAtStart();
  Sound().ApplySettings();
  counters.RefreshExperienceUI();
  counters.ShowAmounts();
  play.Refresh();
  career.SetupCarrerScreen();
  training.PrepareTrainingScreen();
  rodeo.PrepareRodeoScreen();
  survival.PrepareSurvivalScreen();
  posters.SetupPosterScreen();
  display.LoadCustomization();
  Announcements::SetRecord(Announcements::Current());
  context.events.onRefresh();
}

void mainMenuManager::OnDataReplaced() {
  // Granted before the refresh, so that the rebuilt screens already count these items.
  Player().items.GrantStartingItems();
  RefreshAllFromPlayerData();
  settings.SetupSettingsScreen();
  music.FollowSetting();
}

OpenModes mainMenuManager::GetOpenModes() const {
  OpenModes modes{.rodeo = play.IsOpen(LicensedMode::Rodeo),
                  .randomDelivery = play.IsOpen(LicensedMode::RandomDelivery)};
  // Every warehouse from 1 on is asked and the last open one wins: with 1 and 3 open the result is
  // 3. If none is open, the field keeps its default.
  for (int warehouse = 1; warehouse < kWarehouseCount; ++warehouse) {
    if (career.IsWarehouseOpen(warehouse)) modes.highestWarehouse = warehouse;
  }
  return modes;
}

}  // namespace hn
