#pragma once

#include <string_view>

#include "core/singleton.h"

namespace hn {

/// The two volumes, and the one call that plays a sound effect.
class SoundManager : public Singleton<SoundManager> {
public:
  float volume = 0;       ///< Of effects, 0 to 1.
  float musicVolume = 0;  ///< 0 to 1; the music players read it.
  float pitch = 1;

  /// Also becomes the global volume that scales every one-shot sound.
  void SetVolume(float value);
  void SetMusicVolume(float value) { musicVolume = value; }
  /// Takes both volumes from the player's settings.
  void ApplySettings();

  /// Plays `sound` once; at the effects volume unless `volumeOverride` is other than 0.
  void PlaySelectedSound(std::string_view sound, float volumeOverride = 0) const;
  /// What every button plays.
  void PlayClick() const { PlaySelectedSound("click", 0.5f); }
};

/// The run's sound manager. Not to be called once the application is quitting.
SoundManager& Sound();

}  // namespace hn
