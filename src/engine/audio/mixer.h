#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace hn {

/// One clip as it plays. It falls silent when destroyed.
class Voice {
public:
  virtual ~Voice() = default;

  virtual void SetVolume(float volume) = 0;
  virtual void SetPitch(float pitch) = 0;
  virtual void SetPaused(bool paused) = 0;
  /// Call it every frame, since long clips are decoded as they go. False once the clip has ended.
  virtual bool Feed() = 0;
};

/// The sound device. A run that is provided with none is silent.
class Mixer {
public:
  static constexpr int kSampleRate = 44100;

  /// Null when there is no device.
  static std::unique_ptr<Mixer> OpenDevice();
  /// A mixer whose output goes to `Render` instead of a device.
  static std::unique_ptr<Mixer> OpenLoopback();

  virtual ~Mixer() = default;

  /// A paused voice for the asset sounds/`clip`.ogg. Null, with one warning, when it cannot be read.
  virtual std::unique_ptr<Voice> NewVoice(std::string_view clip, bool loop) = 0;
  /// Loopback only: mixes the next samples, left and right in turn.
  virtual void Render(std::span<float> samples) = 0;
};

}  // namespace hn
