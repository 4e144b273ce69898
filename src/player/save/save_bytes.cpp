/*
 * Turns `SaveData` into the bytes of a save and back. Both directions go through `kFields`, which
 * ties each name in the stream to a member of `SaveData`. `DeserializeSaveDataFromBytes` lets a
 * failure out as an exception, while the two functions that judge a save catch it and report it in
 * their result.
 */
#include "player/save/save_bytes.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "player/save/nrbf.h"
#include "player/save/save_validation.h"

namespace hn {
namespace {

constexpr const char* kLibraryName = "Hollinar, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// Reading compares this name, so changing it would shut out the saves already written; the
// library's name is written but not compared.
constexpr const char* kClassName = "PlayerDataManager+SaveData";

// The three pointer types match the three types that `nrbf::Value` can hold, so the member's own
// type decides how it is stored.
struct Field {
  std::string_view name;
  std::variant<SaveData::Text SaveData::*, std::int32_t SaveData::*, std::int64_t SaveData::*> member;

  nrbf::Value Get(const SaveData& data) const {
    return std::visit([&](auto pointer) { return nrbf::Value(data.*pointer); }, member);
  }

  void Set(SaveData& data, const nrbf::Value& value) const {
    std::visit([&](auto pointer) { Assign(data.*pointer, value); }, member);
  }

  template <typename T>
  void Assign(T& target, const nrbf::Value& value) const {
    // The type must match exactly, and a 64-bit number is not narrowed for a 32-bit member. A
    // value that the reader had to skip arrives as a null text, which a text member accepts and a
    // number refuses.
    const T* typed = std::get_if<T>(&value);
    if (!typed) throw nrbf::FormatError("The member " + std::string(name) + " has the wrong type.");
    target = *typed;
  }
};

// The order here is the order in which members are written; reading goes by name.
constexpr auto kFields = std::to_array<Field>({
    {"l_s_d", &SaveData::l_s_d},
    {"l_l_p_s_d", &SaveData::l_l_p_s_d},
    {"c_1_s_d", &SaveData::c_1_s_d},
    {"c_2_s_d", &SaveData::c_2_s_d},
    {"c_3_s_d", &SaveData::c_3_s_d},
    {"c_4_s_d", &SaveData::c_4_s_d},
    {"c_5_s_d", &SaveData::c_5_s_d},
    {"c_6_s_d", &SaveData::c_6_s_d},
    {"p_u_d", &SaveData::p_u_d},
    {"p_c_d", &SaveData::p_c_d},
    {"p_s_d", &SaveData::p_s_d},
    {"b_c_t", &SaveData::b_c_t},
    {"t_p_d", &SaveData::t_p_d},
    {"a_s", &SaveData::a_s},
    {"e_s_d", &SaveData::e_s_d},
    {"le_s_d", &SaveData::le_s_d},
    {"ca_s_d", &SaveData::ca_s_d},
    {"stc", &SaveData::stc},
    {"btc", &SaveData::btc},
    {"save_version", &SaveData::save_version},
    {"save_utc_ticks", &SaveData::save_utc_ticks},
    {"sig_v", &SaveData::sig_v},
    {"sig", &SaveData::sig},
});

const Field* FindField(std::string_view name) {
  const auto field = std::ranges::find(kFields, name, &Field::name);
  return field == kFields.end() ? nullptr : &*field;
}

nrbf::Value TypeOf(const std::string& member) {
  const Field* field = FindField(member);
  // Without a type the reader cannot tell how many bytes to pass, so an unknown name is fatal
  // here.
  if (!field) throw nrbf::FormatError("The stream gives no type for an unknown member.");
  return field->Get(SaveData{});
}

}  // namespace

std::vector<std::uint8_t> SerializeSaveDataToBytes(const SaveData& data) {
  nrbf::Record record{kClassName, {}};
  for (const Field& field : kFields) record.members.push_back({std::string(field.name), field.Get(data)});
  return nrbf::Write(kLibraryName, record);
}

SaveData DeserializeSaveDataFromBytes(std::span<const std::uint8_t> bytes) {
  const nrbf::Record record = nrbf::Read(bytes, TypeOf);
  if (record.className != kClassName) throw nrbf::FormatError("The stream holds something other than a save.");

  SaveData data;
  for (const nrbf::Member& member : record.members) {
    // An unknown member is ignored if the stream itself gave its type.
    if (const Field* field = FindField(member.name)) field->Set(data, member.value);
  }
  return data;
}

bool IsSaveBytesValid(std::span<const std::uint8_t> bytes, std::string& reason) {
  if (bytes.empty()) {
    reason = "Save bytes are null or empty.";
    return false;
  }
  try {
    SaveData data = DeserializeSaveDataFromBytes(bytes);
    // The repairs touch only this local copy; the caller's bytes stay as they are.
    ValidateAndRepairLoadedSaveData(data, reason);
    return true;
  } catch (const std::exception& failure) {
    reason = std::string("Exception during save validation: ") + failure.what();
    return false;
  }
}

std::optional<SaveComparisonData> TryReadSaveComparisonData(std::span<const std::uint8_t> bytes) {
  try {
    SaveData data = DeserializeSaveDataFromBytes(bytes);
    std::string reason;
    ValidateAndRepairLoadedSaveData(data, reason);
    return SaveComparisonData{data.save_version, data.save_utc_ticks, data.e_s_d, data.t_p_d};
  } catch (const std::exception&) {
    // Empty input ends here too, since the reader finds no header in it.
    return std::nullopt;
  }
}

}  // namespace hn
