#pragma once

#include "engine/audio/audio.h"

namespace hn {

/// The menu's music, and the counting sound that keeps to its volume.
class MenuMusic {
public:
  Handle<AudioSource> MenuMusicPlayer;
  Handle<AudioSource> _countingSoundSource;

  explicit MenuMusic(Component& host) : _host(host) {}

  /// Starts the music and fades it to the player's volume.
  void FadeIn(float seconds);
  /// Takes the player's volume at once, which ends the fade.
  void FollowSetting();
  void SetCounting(bool counting) const { _countingSoundSource->SetEnabled(counting); }

private:
  Routine FadeMenuMusicTo(float target, float seconds);
  void SetVolume(float volume) const;

  Component& _host;
  RoutineHandle _menuMusicFadeRoutine;
};

}  // namespace hn
