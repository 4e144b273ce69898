#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/driver.h"

namespace hn {

/// How a level went.
struct Playthrough {
  bool finished = false;
  int stars = 0;
  int crashes = 0;
  float seconds = 0;  ///< On the level's clock; in winter, up to the snowball.
  float hardLimit = 0;
  int letters = 0;
  std::optional<float> lettersSeconds;  ///< When the fourth was collected.
  /// Empty where the level has none.
  std::optional<bool> poster;
  std::optional<bool> loot;
  std::optional<int> targets;     ///< Nutcrackers, scarecrows and pumpkin buckets knocked over.
  std::optional<float> snowball;  ///< The size it reached.
  int pallets = 0;
  /// Why it did not finish, what it hit and what it missed, in a level author's terms.
  std::vector<std::string> problems;
};

/// Plays the running level on to its summary with a gamepad, and taps its way through the pop-ups. Throws when no
/// level is running.
Playthrough PlayLevel(Driver& driver);

}  // namespace hn
