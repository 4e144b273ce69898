#pragma once

#include <string>

#include "player/save/save_data.h"

namespace hn {

enum class SaveValidationStatus {
  Valid,
  LegacyUnsigned,
  RepairedFromInvalidSignature,
  RepairedFromSanityIssues,
  Unrecoverable,
};

const char* ToString(SaveValidationStatus status);

/// SHA-256 signatures as 64 lower-case hexadecimal digits. Version 1 does not cover the tokens.
std::string ComputeSaveSignatureV1(const SaveData& data);
std::string ComputeSaveSignatureV2(const SaveData& data);

/// Checks the signature by the version that the record names.
bool IsSaveSignatureValidVersioned(const SaveData& data);

/// Clamps the counters to what play can produce. True if that changed any.
bool TryRepairSanity(SaveData& data, std::string& reason);

/// Makes a loaded record fit to apply. A wrong signature costs the cash and the tokens, and nothing else.
SaveValidationStatus ValidateAndRepairLoadedSaveData(SaveData& data, std::string& reason);

}  // namespace hn
