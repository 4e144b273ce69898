#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// As much of the MS-NRBF binary serialisation format as a save needs: a stream that holds one flat record.
namespace hn::nrbf {

using Text = std::optional<std::string>;
using Value = std::variant<Text, std::int32_t, std::int64_t>;

struct Member {
  std::string name;
  Value value;
};

struct Record {
  std::string className;
  std::vector<Member> members;
};

/// The bytes are no such stream.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::vector<std::uint8_t> Write(const std::string& libraryName, const Record& record);

/// The stream's root record. `typeOf` gives a blank value of the type that a member is expected to have, for streams
/// that leave the types out. Members of a type that `Value` lacks read as null. Throws `FormatError`.
Record Read(std::span<const std::uint8_t> bytes, Value (*typeOf)(const std::string& member));

enum class RecordType : std::uint8_t {
  StreamHeader = 0,
  ClassWithMembers = 3,
  ClassWithMembersAndTypes = 5,
  ObjectString = 6,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  Library = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
};

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

}  // namespace hn::nrbf
