/*
 * Starts one random track for a winter or haloween level; in other seasons, or with an empty list,
 * the player is left as it is.
 */
#include "levels/ambience/music_player.h"

#include "engine/scene/application.h"
#include "player/player_data_manager.h"

namespace hn {

void MusicPlayer::OnCreate() {
  const Season season = SeasonOfScene(Player().run.ResourcesSceneId());
  if (season != Season::Winter && season != Season::Haloween) return;
  const auto& tracks = season == Season::Winter ? _WinterInGameMusic : _HaloweenInGameMusic;
  if (tracks.empty()) return;
  _player->clip = App().random.Pick(tracks);
  _player->Play();
}

}  // namespace hn
