/*
 * Switches a truck's loops by enabling and disabling their sources, and hands the one-shot clips
 * to the shared sound manager. A source's enabled flag is the record of whether its loop is on, so
 * pausing, resuming and the reverse countdown read it instead of keeping flags of their own. Rev
 * and Reverse carry on from where the last call left off, so they need a call per step.
 */
#include "forklift/forklift_sounds.h"

#include "engine/audio/audio.h"
#include "forklift/rules/drive_rules.h"
#include "player/sound_manager.h"

namespace hn {
namespace {

void PlayOnce(const std::string& clip) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySelectedSound(clip, 0);
}

}  // namespace

// The engine sets the level and the other loops are mixed below it: 0.8 gives the engine 0.8, both
// fork loops 0.4 and the beep 0.24. Input is clamped first, so 1.5 counts as 1.
void ForkliftSounds::SetVolume(float volume01) {
  const float volume = Clamp01(volume01);
  _engineAudioSource->volume = volume;
  _forksAudioSource->volume = 0.5f * volume;
  _forksAngleAudioSource->volume = 0.5f * volume;
  _reverseAudioSource->volume = 0.3f * volume;
}

void ForkliftSounds::PauseAudioSources() {
  for (AudioSource* source : Sources()) {
    if (source->IsEnabled()) source->Pause();
  }
}

// Goes by the flags as they are now, so a loop switched off during the pause stays silent.
void ForkliftSounds::ResumeAudioSources() {
  for (AudioSource* source : Sources()) {
    if (source->IsEnabled()) source->Play();
  }
}

void ForkliftSounds::TurnOnEngineSound() { _engineAudioSource->SetEnabled(true); }
void ForkliftSounds::TurnOffEngineSound() { _engineAudioSource->SetEnabled(false); }
void ForkliftSounds::TurnOnForksSound() { _forksAudioSource->SetEnabled(true); }
void ForkliftSounds::TurnOffForksSound() { _forksAudioSource->SetEnabled(false); }
void ForkliftSounds::TurnOnForksAngleSound() { _forksAngleAudioSource->SetEnabled(true); }
void ForkliftSounds::TurnOffForksAngleSound() { _forksAngleAudioSource->SetEnabled(false); }
void ForkliftSounds::TurnOnReverseSound() { _reverseAudioSource->SetEnabled(true); }
void ForkliftSounds::TurnOffReverseSound() { _reverseAudioSource->SetEnabled(false); }
bool ForkliftSounds::IsForksSoundOn() const { return _forksAudioSource->IsEnabled(); }
bool ForkliftSounds::IsForksAngleSoundOn() const { return _forksAngleAudioSource->IsEnabled(); }

// Leaves the engine loop as it is, unlike the fork start sounds; TurnOnEngineSound has to be
// called for it.
void ForkliftSounds::PlayEngineStartSound() { PlayOnce(_engineStartSound); }

void ForkliftSounds::PlayEngineOffSound() {
  TurnOffEngineSound();
  PlayOnce(_engineStopSound);
}

void ForkliftSounds::PlayForkStartMoveSound() {
  TurnOnForksSound();
  PlayOnce(_forkStartMoveSound);
}

void ForkliftSounds::PlayForkStopMoveSound() {
  TurnOffForksSound();
  PlayOnce(_forkStopMoveSound);
}

void ForkliftSounds::PlayForkAngleStartMoveSound() {
  TurnOnForksAngleSound();
  PlayOnce(_forkStartMoveSound);
}

void ForkliftSounds::PlayForkAngleStopMoveSound() {
  TurnOffForksAngleSound();
  PlayOnce(_forkStopMoveSound);
}

void ForkliftSounds::Rev(float speed, float dt) {
  _engineAudioSource->pitch = EnginePitch(_engineAudioSource->pitch, speed, dt);
}

// The countdown is refilled when the beep starts, not when reversing stops. After 0.4 s of
// reversing, 0.6 s remain for the next time unless ResetReverseDelay is called in between.
void ForkliftSounds::Reverse(float dt) {
  if (_reverseAudioSource->IsEnabled()) return;
  _reverseSoundDelayCurrent -= dt;
  if (_reverseSoundDelayCurrent > 0) return;
  TurnOnReverseSound();
  ResetReverseDelay();
}

std::array<AudioSource*, 4> ForkliftSounds::Sources() const {
  return {&*_engineAudioSource, &*_forksAudioSource, &*_forksAngleAudioSource, &*_reverseAudioSource};
}

}  // namespace hn
