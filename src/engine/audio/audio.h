#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/scene/application.h"

// A clip is named by its place below assets/sounds/, without the extension: "click", "music/menu". Sound ignores the
// time scale, and stands still while the application is paused.
namespace hn {

/// A clip that sounds while this component runs.
class AudioSource : public Component {
public:
  explicit AudioSource(std::string clip = "", bool loop = false) : clip(std::move(clip)), loop(loop) {}

  /// From the start, or on from where it was paused. Does nothing while the component does not run.
  void Play();
  void Pause();
  void Stop();
  /// With no sound device, a clip that was started counts as playing until it is stopped.
  bool IsPlaying() const { return _state == State::Playing; }

  /// Read by `Play`.
  std::string clip;
  bool loop;
  bool playOnEnable = true;
  // These take effect at the end of the frame.
  float volume = 1;
  float pitch = 1;
  bool ignoreListenerPause = false;

  void OnEnable() override;
  void OnDisable() override { Stop(); }

private:
  friend class AudioListener;

  enum class State { Stopped, Playing, Paused };

  State _state = State::Stopped;
  std::unique_ptr<Voice> _voice;
};

/// All that is heard: `Audio()`.
class AudioListener : public System {
public:
  void PlayOneShot(std::string_view clip, float volume, float pitch = 1);

  /// Holds every sound but the sources that ignore it.
  bool paused = false;
  /// A clip and its volume, whenever one is started. Raised with or without a sound device.
  Event<std::string_view, float> played;

private:
  friend class AudioSource;

  void FinishFrame() override;
  void OnPause(bool) override { FinishFrame(); }

  std::vector<Handle<AudioSource>> _sources;
  std::vector<std::unique_ptr<Voice>> _oneShots;
};

inline AudioListener& Audio() { return App().Get<AudioListener>(); }

}  // namespace hn
