#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace hn {

inline constexpr int CURRENT_SAVE_VERSION = 2;
inline constexpr int SAVE_SIGNATURE_VERSION = 2;

/// The record in the save file and in the cloud. Its field names and their order are the file format.
struct SaveData {
  using Text = std::optional<std::string>;

  Text l_s_d;      ///< Level progress.
  Text l_l_p_s_d;  ///< Loot pallets.
  Text c_1_s_d;    ///< Challenge columns 1 to 4.
  Text c_2_s_d;
  Text c_3_s_d;
  Text c_4_s_d;
  Text c_5_s_d;             ///< Never used.
  Text c_6_s_d;             ///< Never used.
  Text p_u_d;               ///< Unlock table.
  Text p_c_d;               ///< Customisation.
  Text p_s_d;               ///< Settings.
  Text b_c_t;               ///< When the loot pallet can be collected.
  std::int32_t t_p_d = 0;   ///< Pallets delivered.
  Text a_s;                 ///< Achievements.
  std::int32_t e_s_d = 0;   ///< Experience.
  std::int32_t le_s_d = 0;  ///< Letters.
  std::int32_t ca_s_d = 0;  ///< Cash.
  std::int32_t stc = 0;     ///< Small tokens.
  std::int32_t btc = 0;     ///< Big tokens.
  std::int32_t save_version = 0;
  std::int64_t save_utc_ticks = 0;  ///< Units of 100 ns since the start of year 1.
  std::int32_t sig_v = 0;
  Text sig;

  bool operator==(const SaveData&) const = default;
};

/// The table's numbers joined by commas.
std::string CreateStringFromTable(std::span<const int> table);

/// Fills the whole of `table`; a number that is missing or unreadable is 0.
void CreateTableFromString(const SaveData::Text& text, std::span<int> table);

}  // namespace hn
