#pragma once

#include <array>
#include <string>

#include "engine/core/handle.h"

namespace hn {

class AudioSource;

/// A forklift's four loops, each sounding while its source is enabled, and the clips that start and end them.
class ForkliftSounds {
public:
  Handle<AudioSource> _engineAudioSource;
  Handle<AudioSource> _forksAudioSource;
  Handle<AudioSource> _forksAngleAudioSource;
  Handle<AudioSource> _reverseAudioSource;
  std::string _engineStartSound;
  std::string _engineStopSound;
  std::string _forkStartMoveSound;
  std::string _forkStopMoveSound;

  void SetVolume(float volume01);
  void PauseAudioSources();
  void ResumeAudioSources();

  void TurnOnEngineSound();
  void TurnOffEngineSound();
  void TurnOnForksSound();
  void TurnOffForksSound();
  void TurnOnForksAngleSound();
  void TurnOffForksAngleSound();
  void TurnOnReverseSound();
  void TurnOffReverseSound();
  bool IsForksSoundOn() const;
  bool IsForksAngleSoundOn() const;

  void PlayEngineStartSound();
  void PlayEngineOffSound();
  void PlayForkStartMoveSound();
  void PlayForkStopMoveSound();
  void PlayForkAngleStartMoveSound();
  void PlayForkAngleStopMoveSound();

  /// A step's worth of revving towards the pitch of `speed`.
  void Rev(float speed, float dt);
  /// A step's worth of reversing: the beep starts after a second of it.
  void Reverse(float dt);
  void ResetReverseDelay() { _reverseSoundDelayCurrent = _reverseSoundDelayBase; }

private:
  std::array<AudioSource*, 4> Sources() const;

  float _reverseSoundDelayBase = 1;
  float _reverseSoundDelayCurrent = 1;
};

}  // namespace hn
