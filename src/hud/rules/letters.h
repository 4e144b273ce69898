#pragma once

#include <array>
#include <span>
#include <string_view>

#include "player/level_ids.h"

namespace hn {

/// The collectibles are always named F, O, R and K, in this order.
inline constexpr std::string_view kLetterNames = "FORK";

/// How one of them appears to the player.
struct ShownLetter {
  const char* text;
  const char* tween;  ///< Plays on its tile when it is collected.
};

/// The word that the season spells. Haloween's has no place for the K.
inline std::span<const ShownLetter> WordOf(Season season) {
  static constexpr std::array<ShownLetter, 4> kFork{
      {{"F", "Collect_F"}, {"O", "Collect_O"}, {"R", "Collect_R"}, {"K", "Collect_K"}}};
  static constexpr std::array<ShownLetter, 4> kXmas{
      {{"X", "Collect_Winter_X"}, {"M", "Collect_Winter_M"}, {"A", "Collect_Winter_A"}, {"S", "Collect_Winter_S"}}};
  static constexpr std::array<ShownLetter, 3> kBoo{
      {{"B", "Collect_Haloween_B"}, {"O", "Collect_Haloween_O"}, {"O", "Collect_Haloween_O_2"}}};
  if (season == Season::Haloween) return kBoo;
  return season == Season::Winter ? kXmas : kFork;
}

}  // namespace hn
