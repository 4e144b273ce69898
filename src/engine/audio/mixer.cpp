/*
 * Plays Ogg Vorbis clips through OpenAL. The mixer decodes a short clip once into a buffer that
 * its voices share, and gives each voice of a long clip its own open file and a ring of small
 * chunks. Feed refills the chunks that have been played, so it has to run often enough that the
 * queue never empties. Kept buffers belong to the mixer and need its context, so voices must be
 * destroyed before the mixer.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <AL/al.h>
#include <AL/alext.h>
#include <vorbis/vorbisfile.h>

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace hn {
namespace {

// Longer clips are decoded while they play, so that music costs neither memory nor loading time.
constexpr double kLongestKeptClip = 8;
// For 16-bit stereo at 44100 Hz a chunk holds 4096 samples per side, about 93 ms, so eight of them
// bridge roughly 0.74 seconds between calls to Feed.
constexpr int kStreamChunkBytes = 16384;
constexpr int kStreamChunks = 8;

class OggFile {
public:
  explicit OggFile(std::string_view clip)
      : _open(ov_fopen(assets::Path(fmt::format("sounds/{}.ogg", clip)).c_str(), &_file) == 0) {}
  ~OggFile() {
    if (_open) ov_clear(&_file);
  }
  // A copy would clear the same decoder state twice.
  OggFile(const OggFile&) = delete;

  bool IsOpen() const { return _open; }
  double Seconds() { return ov_time_total(&_file, -1); }
  // The total counts samples per channel, and each takes 2 bytes: one second of stereo at 44100 Hz
  // is 176400 bytes.
  long Bytes() { return ov_pcm_total(&_file, -1) * ov_info(&_file, -1)->channels * 2; }

  /// Decodes up to `bytes` more into `buffer`; false when nothing is left.
  bool Fill(ALuint buffer, long bytes, bool loop) {
    std::vector<char> samples(bytes);
    long filled = 0;
    while (filled < bytes) {
      // Asks for little-endian, 2-byte, signed samples. One call often returns less than
      // requested, hence the loop.
      const long read = ov_read(&_file, samples.data() + filled, static_cast<int>(bytes - filled), 0, 2, 1, nullptr);
      // At the end of a looping clip, decoding goes on from the start within the same chunk, so
      // the seam has no gap. An error ends the chunk with what has been decoded so far.
      if (read < 0 || (read == 0 && (!loop || ov_pcm_seek(&_file, 0) != 0))) break;
      filled += read;
    }
    const vorbis_info& info = *ov_info(&_file, -1);
    // OpenAL copies the samples, so the vector may go afterwards. Only the filled part is handed
    // over.
    alBufferData(buffer, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(filled), static_cast<ALsizei>(info.rate));
    return filled > 0;
  }

private:
  OggVorbis_File _file;
  bool _open;
};

class OpenAlVoice : public Voice {
public:
  OpenAlVoice(ALuint buffer, bool loop) {
    alGenSources(1, &_source);
    // The buffer is borrowed from the mixer, which is why the destructor leaves it alone.
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(_source, AL_LOOPING, loop);
  }

  // AL_LOOPING stays off for a stream, since it would repeat the queued chunks and none would ever
  // count as processed. Fill does the looping instead.
  OpenAlVoice(std::unique_ptr<OggFile> stream, bool loop) : _stream(std::move(stream)), _loop(loop) {
    alGenSources(1, &_source);
    alGenBuffers(kStreamChunks, _chunks.data());
    for (ALuint chunk : _chunks) Queue(chunk);
  }

  ~OpenAlVoice() override {
    // The source goes first, because OpenAL refuses to delete buffers that are still attached to
    // one.
    alDeleteSources(1, &_source);
    if (_stream) alDeleteBuffers(kStreamChunks, _chunks.data());
  }

  void SetVolume(float volume) override { alSourcef(_source, AL_GAIN, volume); }
  void SetPitch(float pitch) override { alSourcef(_source, AL_PITCH, pitch); }

  void SetPaused(bool paused) override {
    // Repeated calls with the same value do nothing, so callers may set this every frame.
    if (std::exchange(_paused, paused) == paused) return;
    if (paused) {
      alSourcePause(_source);
    } else if (Read(AL_SOURCE_STATE) != AL_STOPPED) {
      alSourcePlay(_source);
    }
  }

  bool Feed() override {
    if (_stream && !_paused) {
      // Read before the chunks are counted: a stopped source has processed its whole queue, so
      // every old chunk is taken off below and a restart plays only new ones.
      const bool starved = Read(AL_SOURCE_STATE) == AL_STOPPED;
      for (int played = Read(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint chunk = 0;
        alSourceUnqueueBuffers(_source, 1, &chunk);
        Queue(chunk);
      }
      // When the file has ended, nothing was queued again and the source stays stopped.
      if (starved && Read(AL_BUFFERS_QUEUED) > 0) alSourcePlay(_source);
    }
    // A paused stream counts as alive without a look at its source, which may have run dry just
    // before the pause.
    return (_stream && _paused) || Read(AL_SOURCE_STATE) != AL_STOPPED;
  }

private:
  int Read(ALenum property) const {
    // What stays here when the device had no source left for us.
    ALint value = property == AL_SOURCE_STATE ? AL_STOPPED : 0;
    alGetSourcei(_source, property, &value);
    return value;
  }

  void Queue(ALuint chunk) {
    // A chunk that gets no data stays out of the queue, so the queue drains at the end of the file
    // and the source stops.
    if (_stream->Fill(chunk, kStreamChunkBytes, _loop)) alSourceQueueBuffers(_source, 1, &chunk);
  }

  ALuint _source = 0;
  std::unique_ptr<OggFile> _stream;
  std::array<ALuint, kStreamChunks> _chunks{};
  bool _loop = false;
  // Matches a new source, which is not playing, so the first SetPaused(false) starts the clip.
  bool _paused = true;
};

class OpenAlMixer : public Mixer {
public:
  OpenAlMixer(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
    alcMakeContextCurrent(context);
  }

  ~OpenAlMixer() override {
    // Buffers are deleted while the context is still current; the context must then go before its
    // device.
    for (const auto& [clip, buffer] : _kept) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
  }

  std::unique_ptr<Voice> NewVoice(std::string_view clip, bool loop) override {
    auto kept = _kept.find(clip);
    if (kept == _kept.end()) {
      auto file = std::make_unique<OggFile>(clip);
      // Long clips are never entered in `_kept`, so each of their voices opens the file anew and
      // keeps its own position.
      if (file->IsOpen() && file->Seconds() > kLongestKeptClip) {
        return std::make_unique<OpenAlVoice>(std::move(file), loop);
      }
      // Entered as 0 before loading, so a clip that cannot be read is remembered: later calls
      // return null without trying or warning again.
      kept = _kept.emplace(clip, 0).first;
      if (file->IsOpen()) {
        alGenBuffers(1, &kept->second);
        file->Fill(kept->second, file->Bytes(), false);
      } else {
        log::Warn("The sound \"{}\" cannot be read", clip);
      }
    }
    return kept->second ? std::make_unique<OpenAlVoice>(kept->second, loop) : nullptr;
  }

  void Render(std::span<float> samples) override {
    // OpenAL counts a left and right pair as one frame: 88200 floats are 44100 frames, or one
    // second.
    alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
  }

private:
  ALCdevice* _device;
  ALCcontext* _context;
  std::map<std::string, ALuint, std::less<>> _kept;  // 0 for a clip that cannot be read
};

std::unique_ptr<Mixer> Open(ALCdevice* device, const ALCint* attributes) {
  if (!device) return nullptr;
  // On success the mixer owns the device and the context. Without a context, the device is closed
  // here.
  if (ALCcontext* context = alcCreateContext(device, attributes)) return std::make_unique<OpenAlMixer>(device, context);
  alcCloseDevice(device);
  return nullptr;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::OpenDevice() {
  constexpr ALCint kAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
  return Open(alcOpenDevice(nullptr), kAttributes);
}

std::unique_ptr<Mixer> Mixer::OpenLoopback() {
  // No limiter, so that a mix that is too loud shows.
  constexpr ALCint kAttributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                    ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kSampleRate,
                                    ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
  return Open(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes);
}

}  // namespace hn
