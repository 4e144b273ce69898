#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace hn {

/// Plays the level's music from the object "Music". Winter and haloween draw a track of their own.
class MusicPlayer : public Component {
public:
  std::vector<std::string> _WinterInGameMusic;
  std::vector<std::string> _HaloweenInGameMusic;
  Handle<AudioSource> _player;

  void OnCreate() override;
};

}  // namespace hn
