/*
 * Starts clips on the mixer and brings their voices up to date at the end of each frame. A source
 * owns its voice and is listed with the listener by Play, while one-shots belong to the listener
 * until they end. New voices are paused, so nothing sounds before FinishFrame releases it. Without
 * a mixer there are no voices, but `played` is still raised.
 */
#include "engine/audio/audio.h"

#include <algorithm>

namespace hn {
namespace {

std::unique_ptr<Voice> NewVoice(std::string_view clip, bool loop) {
  Mixer* mixer = App().Find<Mixer>();
  return mixer ? mixer->NewVoice(clip, loop) : nullptr;
}

}  // namespace

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Play() {
  if (!IsRunning() || clip.empty()) return;
  // A paused source keeps its voice and just goes on. From any other state, even Playing, the clip
  // starts again with a new voice.
  if (std::exchange(_state, State::Playing) == State::Paused) return;
  _voice = NewVoice(clip, loop);
  auto& sources = Audio()._sources;
  // A source that is replayed may still be listed, and a second entry would feed it twice a frame.
  if (std::ranges::find(sources, this, &Handle<AudioSource>::Get) == sources.end()) sources.emplace_back(this);
  Audio().played(clip, volume);
}

void AudioSource::Pause() {
  if (_state == State::Playing) _state = State::Paused;
}

void AudioSource::Stop() {
  _state = State::Stopped;
  _voice.reset();
}

void AudioListener::PlayOneShot(std::string_view clip, float volume, float pitch) {
  if (clip.empty()) return;
  // Raised before the volume is looked at, so a silent one-shot is reported too.
  played(clip, volume);
  auto voice = volume > 0 ? NewVoice(clip, false) : nullptr;
  if (!voice) return;
  voice->SetVolume(Clamp01(volume));
  voice->SetPitch(pitch);
  _oneShots.push_back(std::move(voice));
}

void AudioListener::FinishFrame() {
  const bool inBackground = App().IsPaused();
  std::erase_if(_oneShots, [&](const auto& voice) {
    voice->SetPaused(paused || inBackground);
    return !voice->Feed();
  });
  std::erase_if(_sources, [&](AudioSource* source) {
    // Drops sources that are destroyed, stopped or without a voice; Play lists them again.
    if (!source || !source->_voice) return true;
    Voice& voice = *source->_voice;
    voice.SetVolume(Clamp01(source->volume));
    voice.SetPitch(source->pitch);
    voice.SetPaused(inBackground || !source->IsPlaying() || (paused && !source->ignoreListenerPause));
    // Stop destroys the voice, so `voice` must not be used after this. The entry itself goes at
    // the next pass.
    if (!voice.Feed()) source->Stop();
    return false;
  });
}

}  // namespace hn
