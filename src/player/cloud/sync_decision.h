#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "player/save/save_bytes.h"

// Which side wins a synchronisation.
namespace hn {

/// What can be told of one side from its bytes.
struct SyncSide {
  explicit SyncSide(std::span<const std::uint8_t> saveBytes);

  bool Exists() const { return !bytes.empty(); }

  std::span<const std::uint8_t> bytes;
  bool valid = false;
  std::string reason;  ///< Of the validation.
  std::optional<SaveComparisonData> comparison;
};

struct SaveComparison {
  int result = 0;  ///< 1 if the local save is ahead, -1 if the cloud's is, else 0.
  std::string reason;
};

/// By save version, then experience, then pallets. Never by time: an idle device must not overwrite a played one.
SaveComparison CompareSaveMetadata(const std::optional<SaveComparisonData>& local,
                                   const std::optional<SaveComparisonData>& cloud);

/// The numbers appear in the log.
enum class SyncCase {
  CloudEmpty = 1,
  NoLocal,
  CloudInvalid,
  LocalInvalid,
  BothInvalid,
  LocalWins,
  CloudWins,
  Identical,
  EqualButDifferent,
};

SyncCase DecideSync(const SyncSide& local, const SyncSide& cloud);

}  // namespace hn
