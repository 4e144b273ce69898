#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "player/save/save_data.h"

// A save as the bytes of the file and of the cloud copy.
namespace hn {

std::vector<std::uint8_t> SerializeSaveDataToBytes(const SaveData& data);

/// Members may come in any order, and one that an older save lacks is null or 0. Throws if the bytes are no save.
SaveData DeserializeSaveDataFromBytes(std::span<const std::uint8_t> bytes);

/// Whether the bytes can be loaded, with or without repairs.
bool IsSaveBytesValid(std::span<const std::uint8_t> bytes, std::string& reason);

/// What two saves are compared by, as it stands after repairs.
struct SaveComparisonData {
  int saveVersion = 0;
  std::int64_t utcTicks = 0;
  int experience = 0;
  int totalPallets = 0;
};

std::optional<SaveComparisonData> TryReadSaveComparisonData(std::span<const std::uint8_t> bytes);

}  // namespace hn
