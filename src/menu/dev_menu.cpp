/*
 * Fills a table of named developer actions on the player's data, the menu and the cloud save, and
 * runs the chosen one. Taps on the version open the screen when the developer option is on. Run
 * performs an action, refreshes the menu from the player data and leaves either the action's own
 * message or the current switches in the status label. Cloud answers come through callbacks that
 * hold the label's handle. Many actions refer back to this object, so they must not outlive it.
 */
#include "menu/dev_menu.h"

#include "engine/storage/preferences.h"
#include "menu/main_menu_manager.h"
#include "menu/start_scene.h"
#include "player/cloud/cloud_save_manager.h"
#include "player/player_data_manager.h"

namespace hn {
namespace {

constexpr int kTapsToOpen = 5;

/// The career, the trainings, the seasons, the rodeo and survival.
void ForEachLevel(const std::function<void(int)>& visit) {
  for (const LevelRef& level : Campaign()) visit(level.LevelId);
  // Relies on the training ids coming before the survival ids, with the modes between them; both
  // ends are visited.
  for (int id = kTrainingIdBase; id <= kSurvivalIdBase + SURVIVAL_LAST_LEVEL; ++id) visit(id);
}

void FinishLevels() {
  ForEachLevel([](int id) {
    const bool training = id >= kTrainingIdBase && id <= kTrainingIdBase + kTrainingLastLevel;
    Player().progress.ChangeLevelProgress(id, training ? 2 : 3);
  });
}

void FinishChallenges() {
  ForEachLevel([](int id) {
    LevelProgress& progress = Player().progress;
    progress.UnlockChallenge1(id, 2);
    progress.UnlockChallenge2(id, 2);
    progress.UnlockChallenge3(id, 1);
    progress.UnlockChallenge4(id, 1);
  });
}

void UnlockItems() {
  for (int id = 0; id < kItemIdCount; ++id) Player().items.ChangeUnlockData(id, kItemUnlocked);
}

void ClearMoney() {
  // Each balance is subtracted from itself, which leaves zero by way of the wallet's own methods.
  // Experience is not touched.
  Player().wallet.SubstractCash(Player().wallet.playerCash);
  Player().wallet.SubstractLetters(Player().wallet.playerLetters);
}

void Flip(bool& flag) { flag = !flag; }

/// Logs a line, and shows it if the menu is still there.
void Report(const Handle<Label>& status, const std::string& line) {
  log::Info("[Cloud test] {}", line);
  if (status) status->SetText(line);
}

}  // namespace

DevMenu::DevMenu(mainMenuManager& menu) : _menu(menu) {
  // This one has to come first: it assigns the whole table, while the others append to it.
  AddPlayerActions();
  AddMenuActions();
  AddPromptActions();
  AddCloudActions();
}

void DevMenu::AddPlayerActions() {
  actions = {
      {"AddCash", [] { Player().wallet.AddCash(100000); }},
      {"AddLetters", [] { Player().wallet.AddLetters(500); }},
      {"AddTokens",
       [this] {
         _menu.counters.GrantSmallOperatorToken(1000);
         _menu.counters.GrantBigOperatorToken(1000);
       }},
      {"AddExperience", [] { Player().wallet.AddExperience(500); }},
      {"ClearMoney", ClearMoney},
      {"ClearPreferences", [] { App().Get<Preferences>().DeleteAll(); }},
      {"FinishLevels", FinishLevels},
      {"FinishChallenges", FinishChallenges},
      {"UnlockItems", UnlockItems},
      {"SimulateLoot", [] { Player().rewards.DebugSimulateRandomUnlocks(1000, 2, true, true); }},
      {"DebugFinish", [] { Flip(Player().run._allowDebugLevelFinish); }},
      {"FastFinish", [] { Flip(Player().run._fastCompleteLevels); }},
      {"Save", [] { Player().save.SaveUserData(); }},
  };
}

void DevMenu::AddMenuActions() {
  // Stores the season in the run state before the setup runs, so that the setup can read it there.
  const auto force = [this](std::string_view season) {
    Player().run._forceSeason = season;
    _menu._specialWarehouseSetup->SetupSeasons();
  };
  for (const SeasonalWarehouse& season : kSeasonalWarehouses) {
    // The action takes its own copies of force and the name, since it runs long after this loop
    // and its locals are gone.
    actions.push_back({std::string(season.name), [force, name = season.name] { force(name); }});
  }
  actions.push_back({"NoSeason", [force] {
                       force("ForceNoSeason");
                       // Only a new menu has the seasonal warehouse shut.
                       Scenes().Load(kMainMenuScene);
                     }});
  actions.push_back({"OpenSeasonal", [this] {
                       Player().run._forceUnlockSpecialWarehouse = true;
                       _menu._specialWarehouseSetup->SetupSeasons();
                     }});
  actions.push_back({"OpenWarehouses", [this] { _menu.context.options._warehousesAvailable = kWarehouseCount; }});
  actions.push_back({"OpenModes", [this] {
                       // Adds just the experience that is missing for the last licensed mode: with
                       // 5000 needed and 3200 held it adds 1800, and with 6000 held the difference
                       // is negative and becomes 0.
                       const int needed = _menu.context.licence.GetLevelStartXp(LicenceLevelFor(kLicensedModes.back()));
                       Player().wallet.AddExperience(std::max(0, needed - Player().wallet.playerExperience));
                     }});
  actions.push_back({"Alpha", [this] { Flip(_menu.context.options._isAlpha); }});
}

void DevMenu::AddPromptActions() {
  // Makes an action for one kind of announcement; the type is copied into the inner lambda, which
  // runs only when the action is chosen.
  const auto announce = [this](Announcements::Type type) {
    return [this, type] { _menu.announcements.ShowNewWarehouseOrGameModePopup(type, 0); };
  };
  actions.push_back({"NewWarehouse", announce(Announcements::Type::Warehouse)});
  actions.push_back({"NewGameMode", announce(Announcements::Type::GameMode)});
  actions.push_back({"Introduction", [this] { _menu.introduction.StartTutorialInMenu(); }});
  actions.push_back({"RateQuestion", [this] { _menu.questions.ShowAppRateQuestion(); }});
  actions.push_back({"UpdateQuestion", [this] { _menu.questions.ShowAppUpdateQuestion(); }});
}

void DevMenu::AddCloudActions() {
  // Both helpers copy the label's handle into the callback instead of this object, because an
  // answer may arrive after the menu has gone and Report can test the handle.
  const auto succeeded = [this](std::string line) { return [label = status, line] { Report(label, line); }; };
  const auto failed = [this] { return [label = status](const std::string& error) { Report(label, error); }; };
  actions.push_back({"CloudSignIn", [this] {
                       Cloud().connection.InitializeAndAuthenticate(
                           [label = status](bool signedIn, const std::string& message) {
                             Report(label, signedIn ? "Signed in." : message);
                           });
                     }});
  // The helpers are called when the action runs, not while the table is built, so they pick up the
  // status label as it is set by then.
  actions.push_back({"CloudUpload", [=] { Cloud().SaveCurrentLocalToCloud(succeeded("Uploaded."), failed()); }});
  actions.push_back({"CloudDownload", [=] { Cloud().LoadCloudIntoLocal(succeeded("Downloaded."), failed()); }});
}

void DevMenu::VersionTapped() {
  // Without the developer option the test stops before the increment, so no taps are counted. With
  // it, four taps return here and the fifth goes on and restarts the count.
  if (!App().Options().developer || ++_taps < kTapsToOpen) return;
  _taps = 0;
  PlayMenuClick();
  // Written before the screen opens, so it does not appear with the text of an earlier action.
  ShowSwitches();
  _menu.context.events.onDevMenuOpened();
  _menu.context.screens.Open(_menu.context.screens.view._DevMenu);
}

void DevMenu::Run(const Action& action) {
  PlayMenuClick();
  // Emptied first, because text found after the action is taken as the action's own message.
  status->SetText("");
  action.run();
  // Actions write straight to the player data, so the menu has to read it again to show the
  // change.
  _menu.RefreshAllFromPlayerData();
  // A message reported while the action ran stays. A cloud answer that comes later finds the
  // switches here and replaces them.
  if (status->Text().empty()) ShowSwitches();
}

void DevMenu::ShowSwitches() const {
  const PlayerDataManager& player = Player();
  status->SetText(
      fmt::format("cash={} letters={} xp={} alpha={} debugFinish={} fastFinish={} season={} openSeasonal={}",
                  player.wallet.playerCash, player.wallet.playerLetters, player.wallet.playerExperience,
                  _menu.context.options._isAlpha, player.run.AllowDebugLevelFinish(), player.run._fastCompleteLevels,
                  player.run._forceSeason, player.run._forceUnlockSpecialWarehouse));
}

void DevMenu::HideDevMenu() {
  PlayMenuClick();
  _menu.home.Home(false);
}

}  // namespace hn
