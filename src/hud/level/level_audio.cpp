/*
 * Turns the stored sound levels, 0 to 10, into volumes and passes them to the sound manager, the
 * summary's ticking, the forklift and the music. The setters clamp and store a level, update the
 * shared manager and only then copy its volume to the sources, so that order matters. A missing
 * forklift or music player is skipped. The fade moves one step per call until it reaches its goal.
 */
#include "hud/level/level_audio.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "forklift/forklift_controller.h"
#include "hud/hud_helpers.h"
#include "levels/ambience/music_player.h"
#include "player/sound_manager.h"

namespace hn {
namespace {

constexpr float kFadedInShare = 0.7f;  // The music stays below the engine.
constexpr float kFadePerSecond = 0.125f;

}  // namespace

// Dividing as floats keeps the steps apart: level 3 gives 0.3, where integer division would give
// 0.
float SfxLevelToVolume01(int level) { return Clamp01(static_cast<float>(level) / MaxSfxLevel); }

AudioSource* LevelAudio::Music() {
  const auto* player = _level.FindCachedComponent<MusicPlayer>("Music");
  return player ? player->_player.Get() : nullptr;
}

void LevelAudio::ApplySettings() {
  _currentSoundLevel = std::clamp(Setting(SETTING_SFX_LEVEL), MinSfxLevel, MaxSfxLevel);
  _currentMusicLevel = std::clamp(Setting(SETTING_MUSIC_LEVEL), MinSfxLevel, MaxSfxLevel);
  Sound().ApplySettings();
  scoreCounting->volume = Sound().volume;
  if (_level._fController) _level._fController->sounds.SetVolume(Sound().volume);
  if (AudioSource* music = Music()) {
    music->volume = Sound().musicVolume;
    music->ignoreListenerPause = true;
  }
}

void LevelAudio::SetSoundAndMusicEnabled(bool enabled) {
  SetSetting(SETTING_SFX_LEVEL, enabled ? MaxSfxLevel : MinSfxLevel);
  SetSetting(SETTING_MUSIC_LEVEL, enabled ? MaxSfxLevel : MinSfxLevel);
  ApplySettings();
  if (AudioSource* music = Music(); music && enabled) music->Play();
}

void LevelAudio::SetEffectsLevel(int level) {
  _currentSoundLevel = std::clamp(level, MinSfxLevel, MaxSfxLevel);
  SetSetting(SETTING_SFX_LEVEL, _currentSoundLevel);
  Sound().SetVolume(SfxLevelToVolume01(_currentSoundLevel));
  ApplyIngameSfxVolumes(Sound().volume);
}

void LevelAudio::ApplyIngameSfxVolumes(float volume) {
  scoreCounting->volume = volume;
  if (!_level._fController) return;
  const ForkliftSounds& sounds = _level._fController->sounds;
  sounds._engineAudioSource->volume = sounds._forksAudioSource->volume = sounds._forksAngleAudioSource->volume = volume;
  // The reverse sound plays at a third of the others: 0.2 when they are at 0.6.
  sounds._reverseAudioSource->volume = volume / 3;
}

void LevelAudio::SetMusicLevel(int level) {
  _currentMusicLevel = std::clamp(level, MinSfxLevel, MaxSfxLevel);
  SetSetting(SETTING_MUSIC_LEVEL, _currentMusicLevel);
  Sound().SetMusicVolume(SfxLevelToVolume01(_currentMusicLevel));
  if (AudioSource* music = Music()) music->volume = Sound().musicVolume;
}

void LevelAudio::FadeMusicIn() {
  // With the music at zero the fade is not finished but waits, and begins once the music is turned
  // up.
  if (!_smoothStart || Sound().musicVolume <= 0) return;
  const float goal = kFadedInShare * Sound().musicVolume;
  // Capped at the goal, which follows the setting: at full volume it is 0.7, reached from silence
  // after 0.7 / 0.125 = 5.6 seconds.
  _currentVolume = std::min(goal, _currentVolume + kFadePerSecond * Time().delta);
  _smoothStart = !Approximately(_currentVolume, goal);
  if (AudioSource* music = Music()) music->volume = _currentVolume;
}

}  // namespace hn
