/*
 * Sorts a local and a cloud save into one of nine cases. Building a `SyncSide` validates its bytes
 * and reads its progress; `DecideSync` then settles existence and validity first, progress next,
 * and compares the bytes last. Nothing is moved or changed here.
 */
#include "player/cloud/sync_decision.h"

#include <fmt/core.h>

#include <algorithm>

namespace hn {
namespace {

/// `localAhead` and `cloudAhead` begin the reason for either outcome.
SaveComparison Higher(int local, int cloud, const char* localAhead, const char* cloudAhead) {
  // The two numbers must differ, since a tie would count as a cloud win. Local 7 against cloud 5
  // gives 1 and a reason ending in "(7 > 5).".
  const bool localWins = local > cloud;
  return {localWins ? 1 : -1, fmt::format("{} ({} > {}).", localWins ? localAhead : cloudAhead, std::max(local, cloud),
                                          std::min(local, cloud))};
}

}  // namespace

SyncSide::SyncSide(std::span<const std::uint8_t> saveBytes)
    : bytes(saveBytes), comparison(TryReadSaveComparisonData(saveBytes)) {
  // Set in the body because the check fills `reason`, which is declared after `valid` and so is
  // not yet constructed when `valid` is initialised. Empty bytes skip the check and leave `reason`
  // empty.
  valid = Exists() && IsSaveBytesValid(bytes, reason);
}

SaveComparison CompareSaveMetadata(const std::optional<SaveComparisonData>& local,
                                   const std::optional<SaveComparisonData>& cloud) {
  if (!local && !cloud) return {0, "Neither local nor cloud comparison data is valid."};
  if (!cloud) return {1, "Local comparison data is valid, cloud comparison data is invalid."};
  if (!local) return {-1, "Cloud comparison data is valid, local comparison data is invalid."};
  // The first field that differs decides: a newer version wins even with less experience.
  if (local->saveVersion != cloud->saveVersion) {
    return Higher(local->saveVersion, cloud->saveVersion, "Local save_version is newer", "Cloud save_version is newer");
  }
  if (local->experience != cloud->experience) {
    return Higher(local->experience, cloud->experience, "Local experience is higher", "Cloud experience is higher");
  }
  if (local->totalPallets != cloud->totalPallets) {
    return Higher(local->totalPallets, cloud->totalPallets, "Experience equal, local pallets delivered is higher",
                  "Experience equal, cloud pallets delivered is higher");
  }
  return {0, fmt::format("Progress is equal (version={}, exp={}, pallets={}).", local->saveVersion, local->experience,
                         local->totalPallets)};
}

SyncCase DecideSync(const SyncSide& local, const SyncSide& cloud) {
  if (!cloud.Exists()) return SyncCase::CloudEmpty;
  // A missing local save is not valid either, so beside an invalid cloud save it gives
  // `BothInvalid`, not `NoLocal`.
  if (!cloud.valid) return local.valid ? SyncCase::CloudInvalid : SyncCase::BothInvalid;
  if (!local.valid) return local.Exists() ? SyncCase::LocalInvalid : SyncCase::NoLocal;

  const int ahead = CompareSaveMetadata(local.comparison, cloud.comparison).result;
  if (ahead != 0) return ahead > 0 ? SyncCase::LocalWins : SyncCase::CloudWins;
  return std::ranges::equal(local.bytes, cloud.bytes) ? SyncCase::Identical : SyncCase::EqualButDifferent;
}

}  // namespace hn
