#pragma once

#include "hud/level/active_level.h"

namespace hn {

class AudioSource;

inline constexpr int MinSfxLevel = 0;
inline constexpr int MaxSfxLevel = 10;

/// A level of the sound settings as a volume, 0 to 1.
float SfxLevelToVolume01(int level);

/// Carries the sound settings to everything in the level that sounds, and fades the music in.
class LevelAudio {
public:
  /// The ticking under the summary's count-up.
  Handle<AudioSource> scoreCounting;

  explicit LevelAudio(ActiveLevel& level) : _level(level) {}

  /// At the level's start, and after the tutorial's choice.
  void ApplySettings();
  void SetSoundAndMusicEnabled(bool enabled);
  /// Each stores the level and makes it heard at once.
  void SetEffectsLevel(int level);
  void SetMusicLevel(int level);
  /// Silences the music, or brings it back quietly, at a tenth.
  void ToggleMusic() { SetMusicLevel(_currentMusicLevel != 0 ? 0 : 1); }

  void FadeMusicIn();

private:
  void ApplyIngameSfxVolumes(float volume);
  AudioSource* Music();

  ActiveLevel& _level;
  /// The stored levels as this level plays them, 0 to 10.
  int _currentSoundLevel = 0;
  int _currentMusicLevel = 0;
  bool _smoothStart = true;
  float _currentVolume = 0;
};

}  // namespace hn
