/*
 * Turns the player's level settings into volumes and plays effects through the UI system, which
 * holds its own copy of the effects volume.
 */
#include "player/sound_manager.h"

#include <algorithm>

#include "engine/ui/ui_system.h"
#include "player/player_data_manager.h"

namespace hn {
namespace {

float VolumeOf(PlayerSetting level) {
  // Levels count in tenths: 7 gives 0.7, and 12 is held at 1.
  return std::clamp(static_cast<float>(Player().settings.GetPlayerSettings(level)) / 10, 0.0f, 1.0f);
}

}  // namespace

void SoundManager::SetVolume(float value) { Ui().volume = volume = value; }

void SoundManager::ApplySettings() {
  SetVolume(VolumeOf(SETTING_SFX_LEVEL));
  SetMusicVolume(VolumeOf(SETTING_MUSIC_LEVEL));
}

void SoundManager::PlaySelectedSound(std::string_view sound, float volumeOverride) const {
  Ui().PlaySound(sound, volumeOverride == 0 ? volume : volumeOverride, pitch);
}

SoundManager& Sound() { return *Handle<SoundManager>(SoundManager::Instance()); }

}  // namespace hn
