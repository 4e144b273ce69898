/*
 * Holds the save format and its validation to named samples and hand-built byte strings. Bytes are
 * read into a SaveData, which is then validated, copied into a PlayerState or written out again.
 * Validation both judges the data and changes it in place, so the tests compare values after it
 * has run.
 */
#include <gmock/gmock.h>

#include "player/sample_saves.h"
#include "player/save/nrbf.h"
#include "player/save/save_validation.h"

namespace hn {
namespace {

using namespace std::string_literals;
using enum SaveValidationStatus;

TEST(SaveFormat, TheSamplesLoadWithTheirStatusAndValues) {
  const std::tuple<const char*, SaveValidationStatus, bool> cases[] = {
      {"valid", Valid, true},
      {"shared-strings", Valid, true},
      {"signature-v1", Valid, true},
      {"edited-cash", RepairedFromInvalidSignature, false},
  };
  for (const auto& [name, status, keepsMoney] : cases) {
    SCOPED_TRACE(name);
    SaveData data = DeserializeSaveDataFromBytes(Sample(name));
    std::string reason;
    EXPECT_EQ(ValidateAndRepairLoadedSaveData(data, reason), status);
    // A broken signature costs the money fields, which go to 0, while the other values checked
    // below stay as they were.
    EXPECT_EQ(std::tie(data.ca_s_d, data.stc, data.btc),
              keepsMoney ? std::tuple(54321, 300, 100) : std::tuple(0, 0, 0));
    EXPECT_EQ(std::tie(data.le_s_d, data.e_s_d, data.t_p_d), std::tuple(42, 13000, 17));
    EXPECT_THAT(*data.l_s_d, testing::StartsWith("1,3,2,0,"));
  }
  EXPECT_THROW(DeserializeSaveDataFromBytes(Sample("not-a-save")), nrbf::FormatError);
}

TEST(SaveFormat, WhatWeWriteIsTheSampleByteForByte) {
  PlayerState player;
  ApplySaveData(DeserializeSaveDataFromBytes(Sample("valid")), player);
  SaveData data = DeserializeSaveDataFromBytes(Sample("valid"));
  EXPECT_EQ(SerializeSaveDataToBytes(data), Sample("valid"));
  EXPECT_EQ(ComputeSaveSignatureV2(data), data.sig);
  EXPECT_EQ(ToSaveData(player).l_s_d, data.l_s_d);
}

TEST(SaveFormat, ReadsOtherConformingEncodings) {
  // The s suffix keeps the embedded zeros; a plain literal turned into a string would end at the
  // first one.
  const std::string head = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0"s + "\x0C\7\0\0\0\5Other"s;
  const std::string name = "\1\0\0\0\x1APlayerDataManager+SaveData"s;
  const std::string library = "\7\0\0\0"s;
  const std::string cash = "\x39\x30\0\0"s;
  // Octal escapes take at most three digits, so \003 ends before the 1 of the text; a shorter \3
  // would swallow it as \31.
  const std::string text = "\6\x09\0\0\0\0031,2"s;
  // With a reference ahead, the text of l_s_d arrives after the number, so it has to be filled in
  // later. SaveData has no member called new, yet its value must be consumed, or ca_s_d would be
  // read from the wrong place.
  const std::pair<const char*, std::string> cases[] = {
      {"reordered, most members missing", "\5"s + name + "\2\0\0\0\6ca_s_d\5l_s_d\0\1\x08"s + library + cash + text},
      {"no member types", "\3"s + name + "\2\0\0\0\5l_s_d\6ca_s_d"s + library + text + cash},
      {"a reference ahead and a boxed number",
       "\5"s + name + "\2\0\0\0\5l_s_d\6ca_s_d\1\2"s + library + "\x09\x09\0\0\0\x08\x08"s + cash + text},
      {"a run of nulls and a member from the future", "\5"s + name +
                                                          "\5\0\0\0\3sig\3a_s\5l_s_d\3new\6ca_s_d\1\1\1\0\0\1\x08"s +
                                                          library + "\x0D\2"s + text + "\1" + cash},
  };
  for (const auto& [what, body] : cases) {
    EXPECT_EQ(DeserializeSaveDataFromBytes(BytesOf(head + body + "\x0B")), (SaveData{.l_s_d = "1,2", .ca_s_d = 12345}))
        << what;
  }
}

TEST(SaveFormat, TableTextsAreReadLeniently) {
  // A part that is no int, such as x or 99999999999, counts as 0, and so does a missing one.
  // Spaces and a plus sign are accepted, and a fifth part is dropped.
  const std::pair<SaveData::Text, std::array<int, 4>> cases[] = {
      {"3,x,2", {3, 0, 2, 0}}, {" +1 ,-2,99999999999,4,5", {1, -2, 0, 4}}, {"", {}}, {std::nullopt, {}}};
  for (const auto& [text, expected] : cases) {
    // Starting from 9s shows that each slot is written, even for an empty or null text.
    std::array table{9, 9, 9, 9};
    CreateTableFromString(text, table);
    EXPECT_EQ(table, expected);
  }
}

TEST(SaveValidation, StatusAndRepairs) {
  struct Case {
    const char* what;
    const char* sample;
    void (*change)(SaveData&);
    SaveValidationStatus status;
    int cash;
  };
  const Case cases[] = {
      {"unsigned", "edited-cash", [](SaveData& d) { d.sig_v = 0; }, LegacyUnsigned, 999999},
      {"upper case", "valid", [](SaveData& d) { std::ranges::transform(*d.sig, d.sig->begin(), ::toupper); }, Valid,
       54321},
      {"version 1 ignores tokens", "signature-v1", [](SaveData& d) { ++d.stc; }, Valid, 54321},
      {"version 2 does not", "valid", [](SaveData& d) { ++d.stc; }, RepairedFromInvalidSignature, 0},
      {"too rich", "valid",
       [](SaveData& d) {
         d.ca_s_d = 150'000'000;
         // Signed again after the change; otherwise the signature repair would set the cash to 0,
         // as in the case above, and the cap of 100,000,000 would not show.
         d.sig = ComputeSaveSignatureV2(d);
       },
       RepairedFromSanityIssues, 100'000'000},
  };
  for (const Case& each : cases) {
    SaveData data = DeserializeSaveDataFromBytes(Sample(each.sample));
    each.change(data);
    std::string reason;
    EXPECT_EQ(ValidateAndRepairLoadedSaveData(data, reason), each.status) << each.what;
    EXPECT_EQ(data.ca_s_d, each.cash) << each.what;
  }
}

}  // namespace
}  // namespace hn
