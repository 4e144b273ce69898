/*
 * Shows a found poster with the clock stopped and the controls locked, and undoes both once the
 * claimed poster has slid away. Claiming only starts the slide; the level resumes in a delayed
 * call when it ends. The save check shares the scan for locked posters but is otherwise separate.
 */
#include "hud/challenges/poster_panel.h"

#include "player/player_data_manager.h"
#include "player/sound_manager.h"

namespace hn {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr int kFirstEditionPosters = 40;

/// Item ids, among the first `count` posters.
std::vector<int> MissingPosters(int count) {
  std::vector<int> missing;
  for (int id = kPosters.Id(0); id < kPosters.Id(count); ++id) {
    if (Player().items.GetItemUnlockData(id) == kItemLocked) missing.push_back(id);
  }
  return missing;
}

}  // namespace

void PosterPanel::CheckPostersSaveAfterUpdate() {
  PlayerDataManager& player = Player();
  const int lastPoster = kPosters.Id(kPosters.count - 1);
  if (player.run._postersSaveMigrated || player.items.GetItemUnlockData(lastPoster) == kItemUnlocked) return;
  // With the first 40 found, the scan over all ids can return only later posters, and those are
  // given.
  if (MissingPosters(kFirstEditionPosters).empty()) {
    for (const int id : MissingPosters(kPosters.count)) player.items.ChangeUnlockData(id, kItemUnlocked);
  }
  // Set whether or not anything was given, so that a later call returns at once.
  player.run._postersSaveMigrated = true;
  player.save.SaveUserData();
}

std::optional<int> PosterPanel::ShowPoster() {
  const std::vector<int> missing = MissingPosters(kPosters.count);
  const std::optional<int> id = missing.empty() ? std::nullopt : std::optional(App().random.Pick(missing));
  // With nothing missing, any picture is shown, and the empty id tells the caller that there is
  // nothing to unlock.
  view.poster->picture = id ? view.pictures[kPosters.Local(*id)] : App().random.Pick(view.pictures);

  _controls.Lock();
  _panel.HideAllOnScreenButtons();
  _clock._timepaused = true;
  view.root->SetActive(true);
  SlideTo(*view.posters, Vec3(0), kSlideSeconds);
  SlideTo(*view.claimButton, {0, -358, 0}, kSlideSeconds);
  return id;
}

void PosterPanel::ClaimPoster() {
  // Ignores a second press while the 0.3 s slide runs.
  if (_host.IsCallPending("AfterPosterClaimed")) return;
  Sound().PlayClick();
  SlideTo(*view.posters, {0, 2000, 0}, kSlideSeconds);
  SlideTo(*view.claimButton, {0, -2000, 0}, kSlideSeconds);
  _host.CallLater("AfterPosterClaimed", kSlideSeconds, [this] { AfterPosterClaimed(); });
}

void PosterPanel::AfterPosterClaimed() {
  _clock._timepaused = false;
  _controls._controlsLocked = false;
  view.root->SetActive(false);
  _panel.ShowAllOnScreenButtons();
}

}  // namespace hn
