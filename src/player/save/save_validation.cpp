/*
 * Signs save records and judges loaded ones. A signature is the hash of the record's fields in a
 * fixed order, followed by a secret. A loaded record is sorted by whether it is signed and whether
 * the signature matches, and its counters are clamped in every case.
 */
#include "player/save/save_validation.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>

#include "build_settings.h"

namespace hn {
namespace {

std::string ComputeHash(const std::string& input) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(input.data()), input.size(), digest.data());
  // Two digits for each byte, so 10 becomes `0a` and the length is always 64.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

// The bar keeps neighbours apart: 1 and 23 give `1|23|`, while 12 and 3 give `12|3|`. A missing
// text counts as an empty one.
std::string Piece(const SaveData::Text& text) { return text.value_or("") + '|'; }
std::string Piece(int number) { return std::to_string(number) + '|'; }

template <typename... Values>
std::string Pieces(const Values&... values) {
  return (Piece(values) + ...);
}

// Order and choice of fields are part of the format. Changing either makes existing signatures
// fail, which costs players their cash and tokens on the next load.
std::string Sign(const SaveData& d, const std::string& tokenPieces) {
  return ComputeHash(Pieces(d.l_s_d, d.l_l_p_s_d, d.c_1_s_d, d.c_2_s_d, d.c_3_s_d, d.c_4_s_d, d.p_u_d, d.p_c_d, d.p_s_d,
                            d.b_c_t, d.t_p_d, d.a_s, d.e_s_d, d.le_s_d, d.ca_s_d) +
                     tokenPieces + Piece(d.save_version) + SAVE_SECRET);
}

bool IsSigned(const SaveData& data) { return data.sig_v >= 1 && data.sig && !data.sig->empty(); }

}  // namespace

const char* ToString(SaveValidationStatus status) {
  // In the order of the enumeration, whose values are the indices.
  constexpr std::array kNames{"Valid", "LegacyUnsigned", "RepairedFromInvalidSignature", "RepairedFromSanityIssues",
                              "Unrecoverable"};
  return kNames.at(static_cast<int>(status));
}

std::string ComputeSaveSignatureV1(const SaveData& data) { return Sign(data, ""); }

std::string ComputeSaveSignatureV2(const SaveData& data) { return Sign(data, Pieces(data.stc, data.btc)); }

bool IsSaveSignatureValidVersioned(const SaveData& data) {
  if (!IsSigned(data)) return false;
  // Every version other than 1 is checked as version 2.
  const std::string expected = data.sig_v == 1 ? ComputeSaveSignatureV1(data) : ComputeSaveSignatureV2(data);
  // Upper-case digits in the stored signature match too.
  return std::ranges::equal(*data.sig, expected, {}, [](unsigned char digit) { return std::tolower(digit); });
}

bool TryRepairSanity(SaveData& data, std::string& reason) {
  bool changed = false;
  const auto clamp = [&changed](std::int32_t& value, std::int32_t limit) {
    // Noted before the clamp hides it: cash of -5 becomes 0 and 150,000,000 becomes 100,000,000,
    // and both count as changes.
    changed |= value < 0 || value > limit;
    value = std::clamp(value, 0, limit);
  };
  clamp(data.ca_s_d, 100'000'000);
  clamp(data.le_s_d, INT_MAX);
  clamp(data.e_s_d, 100'000'000);
  clamp(data.t_p_d, 100'000'000);
  clamp(data.stc, 1'000'000);
  clamp(data.btc, 100'000);
  reason = changed ? "Some invalid values were clamped." : "";
  return changed;
}

SaveValidationStatus ValidateAndRepairLoadedSaveData(SaveData& data, std::string& reason) {
  // Asked first, because a record without a signature would also fail the check below and lose its
  // cash.
  if (!IsSigned(data)) {
    TryRepairSanity(data, reason);
    reason = "Legacy unsigned save accepted and repaired if needed.";
    return SaveValidationStatus::LegacyUnsigned;
  }
  if (!IsSaveSignatureValidVersioned(data)) {
    data.ca_s_d = data.stc = data.btc = 0;
    TryRepairSanity(data, reason);
    reason = "Invalid signature detected. Sensitive economy was repaired.";
    return SaveValidationStatus::RepairedFromInvalidSignature;
  }
  if (TryRepairSanity(data, reason)) return SaveValidationStatus::RepairedFromSanityIssues;
  reason = "Signed save valid.";
  return SaveValidationStatus::Valid;
}

}  // namespace hn
