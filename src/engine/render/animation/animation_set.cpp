/*
 * Parses .anim text into clips and channels, and samples a track at a point of its clip. Each clip
 * heading opens a clip, and the track lines after it fill that clip until the next heading. A
 * channel joins the set where it first occurs, and its index there is the track's index in every
 * clip, so the track lists are brought to equal length before clips inherit from one another.
 * Sample then interpolates between the keys that ReadTrack has checked for order.
 */
#include "engine/render/animation/animation_set.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/text.h"
#include "engine/render/asset_cache.h"
#include "engine/render/data_lines.h"

namespace hn {
namespace {

using Kind = AnimationChannel::Kind;

bool IsClipWord(std::string_view word) {
  constexpr std::string_view kWords[] = {"loop", "hold", "freeze", "blend", "speed", "on", "from", "when"};
  return std::ranges::find(kWords, word) != std::end(kWords);
}

AnimationClip ReadClip(const DataLine& line, const AnimationSet& set) {
  AnimationClip clip{.name = line.Word(1), .seconds = line.Number(2)};
  if (clip.seconds <= 0) line.Fail("a clip must last a while");
  for (size_t next = 3; next < line.words.size();) {
    const std::string& word = line.words[next++];
    if (!IsClipWord(word)) line.Fail(fmt::format("a clip has no setting '{}'", word));
    clip.loops |= word == "loop";
    clip.holds |= word == "hold";
    clip.freezes |= word == "freeze";
    if (word == "blend") clip.blend = line.Number(next++);
    if (word == "speed") clip.speed = line.Number(next++);
    if (word == "on") clip.trigger = line.Word(next++);
    // The words after when are flags up to the next setting: 'when moving !hurt loop' asks for
    // moving on and hurt off, then makes the clip loop. A flag therefore cannot bear a setting's
    // name.
    while (word == "when" && next < line.words.size() && !IsClipWord(line.words[next])) {
      const std::string& flag = line.words[next++];
      clip.conditions.push_back({flag.substr(flag.starts_with('!')), !flag.starts_with('!')});
    }
    // The clip it starts from may come later in the file, so that is settled at the end.
    if (word == "from") line.Word(next++);
  }
  // The clip itself is not yet in the set, so one match is already a duplicate.
  if (std::ranges::count(set.clips, clip.name, &AnimationClip::name)) line.Fail("this clip is named twice");
  return clip;
}

Kind ReadKind(const DataLine& line) {
  const std::string& word = line.Word(1);
  if (word == "pos") return Kind::Position;
  if (word == "rot") return Kind::Rotation;
  if (word == "scale") return Kind::Scale;
  if (word == "show") return Kind::Shown;
  line.Fail(fmt::format("'{}' is not pos, rot, scale or show", word));
}

AnimationTrack ReadTrack(const DataLine& line, Kind kind, bool loops) {
  AnimationTrack track{.stepped = kind == Kind::Shown};
  size_t next = 2;
  for (; line.Word(next) == "linear" || line.Word(next) == "phase"; ++next) {
    if (line.words[next] == "linear") track.smooth = false;
    if (line.words[next] == "phase") track.phase = line.Number(++next);
  }

  const auto keyCount = 1 + std::ranges::count(line.words, "|");
  // Keys without a time are spread evenly. Three keys fall at 0, 0.5 and 1, but in a loop at 0,
  // 1/3 and 2/3, which leaves the last third for the way back to the first.
  const auto gaps = static_cast<float>(loops ? keyCount : std::max(keyCount - 1, 1L));
  for (; std::ssize(track.keys) < keyCount; ++next) {
    float at = static_cast<float>(track.keys.size()) / gaps;
    // An unreadable time becomes -1, which the range check then refuses.
    if (line.Word(next).starts_with('@')) at = ParseFloat(std::string_view(line.words[next++]).substr(1)).value_or(-1);
    if (at < 0 || at > 1 || (!track.keys.empty() && at <= track.keys.back().at)) {
      line.Fail("the times of the keys must rise from 0 to 1");
    }
    std::vector<float> numbers;
    while (next < line.words.size() && line.words[next] != "|") numbers.push_back(line.Number(next++));
    const bool single = numbers.size() == 1 && (kind == Kind::Scale || kind == Kind::Shown);
    if (!single && numbers.size() != 3) line.Fail("a key needs three numbers; one will do for scale and show");
    track.keys.push_back({at, single ? Vec3(numbers[0]) : Vec3(numbers[0], numbers[1], numbers[2])});
  }
  // Closes the loop, so that its end meets its start.
  if (loops && track.keys.back().at < 1) track.keys.push_back({1, track.keys.front().value});
  return track;
}

// Fills the tracks that a clip lacks from the clip it names, after that one has been filled the
// same way, so the order in the file does not matter. Settings such as blend are not passed on. A
// chain longer than the number of clips must have come round to itself.
void InheritTracks(AnimationSet& set, const std::vector<const DataLine*>& headings, size_t index, int depth = 0) {
  const DataLine& line = *headings[index];
  const auto from = std::find(line.words.begin() + 3, line.words.end(), "from");
  if (from == line.words.end()) return;
  const auto base = std::ranges::find(set.clips, from[1], &AnimationClip::name);
  if (base == set.clips.end()) line.Fail(fmt::format("no clip is called '{}'", from[1]));
  if (depth > std::ssize(set.clips)) line.Fail("this clip starts from itself");
  InheritTracks(set, headings, base - set.clips.begin(), depth + 1);
  for (size_t channel = 0; channel < set.channels.size(); ++channel) {
    AnimationTrack& track = set.clips[index].tracks[channel];
    if (track.keys.empty()) track = base->tracks[channel];
  }
}

}  // namespace

Vec3 AnimationTrack::Sample(float share, bool loops) const {
  // A loop wraps, so 1.25 samples at 0.25 plus the phase; other clips stop at their last key and
  // ignore the phase.
  share = loops ? glm::fract(share + phase) : Clamp01(share);
  // Finds the first key later than the share; exactly on a key, that key is the one it leaves
  // from.
  const size_t next = std::ranges::upper_bound(keys, share, {}, &Key::at) - keys.begin();
  if (next == 0) return keys.front().value;
  if (next == keys.size() || stepped) return keys[next - 1].value;
  const Key &from = keys[next - 1], &to = keys[next];
  const float span = to.at - from.at, t = (share - from.at) / span;
  if (!smooth) return Lerp(from.value, to.value, t);

  // A Hermite curve that comes to rest wherever a value turns or stays, so it never overshoots a key.
  const size_t gaps = keys.size() - 1;
  const auto rate = [&](size_t gap) {
    return (keys[gap + 1].value - keys[gap].value) / (keys[gap + 1].at - keys[gap].at);
  };
  // Twice the product of the neighbouring rates over their sum: rates 1 and 3 give 1.5, while 1
  // and -1 give 0. In a loop the first and last gaps are neighbours; otherwise both ends are at
  // rest.
  const auto slope = [&](size_t key) {
    if (!loops && key % gaps == 0) return Vec3(0);
    const Vec3 before = rate((key + gaps - 1) % gaps), after = rate(key % gaps);
    return glm::sign(before) * 2.f * glm::max(before * after, 0.f) / glm::max(glm::abs(before + after), 1e-6f);
  };
  return Lerp(from.value, to.value, SmoothStep(t)) +
         (slope(next - 1) * (1 - t) - slope(next) * t) * (t * (1 - t) * span);
}

AnimationSet AnimationSet::Parse(std::string_view text, std::string_view file) {
  AnimationSet set;
  const std::vector<DataLine> lines = ReadDataLines(text, file);
  std::vector<const DataLine*> headings;
  for (const DataLine& line : lines) {
    if (line.words[0] == "clip") {
      set.clips.push_back(ReadClip(line, set));
      headings.push_back(&line);
      continue;
    }
    if (set.clips.empty()) line.Fail("a file starts with 'clip NAME SECONDS'");
    const AnimationChannel channel{line.words[0], ReadKind(line)};
    const size_t index = std::ranges::find(set.channels, channel) - set.channels.begin();
    if (index == set.channels.size()) set.channels.push_back(channel);
    AnimationClip& clip = set.clips.back();
    clip.tracks.resize(set.channels.size());
    clip.tracks[index] = ReadTrack(line, channel.kind, clip.loops);
  }
  for (AnimationClip& clip : set.clips) clip.tracks.resize(set.channels.size());
  for (size_t index = 0; index < set.clips.size(); ++index) InheritTracks(set, headings, index);
  return set;
}

const AnimationSet& AnimationSet::Load(std::string_view name) {
  // Made without a test for use, the cache keeps each set, so the references that animators hold
  // stay valid.
  static AssetCache<AnimationSet> cache;
  return cache.Get(name, [&] {
    const std::string file = fmt::format("animations/{}.anim", name);
    return Parse(assets::Read(file), file);
  });
}

}  // namespace hn
