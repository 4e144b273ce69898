/*
 * Writes a `Record` as a stream that `Read` takes back: header, library, class description, values
 * and end mark. `Output` only appends, so the order of the calls is the order of the bytes. The
 * root and the library have fixed ids, and the texts are numbered after them.
 */
#include "player/save/nrbf.h"

namespace hn::nrbf {
namespace {

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNoHeaders = -1;

class Output {
public:
  std::vector<std::uint8_t> bytes;

  /// Little-endian numbers and one-byte tags.
  template <typename... Numbers>
  void Put(Numbers... numbers) {
    (PutBytes(static_cast<std::uint64_t>(numbers), sizeof(numbers)), ...);
  }

  /// The length goes first, seven bits to a byte.
  void PutText(const std::string& text) {
    std::size_t length = text.size();
    // `PutBytes` keeps only the lowest byte: for 300 it writes AC, then 300 >> 7 = 2 ends the loop
    // and goes out as 02.
    for (; length >= 0x80; length >>= 7) PutBytes(length | 0x80, 1);
    PutBytes(length, 1);
    for (char letter : text) Put(letter);
  }

private:
  void PutBytes(std::uint64_t bits, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
  }
};

void PutClass(Output& out, const Record& record) {
  // `Put` writes as many bytes as the argument's type has: one for the tag, four for the id.
  out.Put(RecordType::ClassWithMembersAndTypes, kRootId);
  out.PutText(record.className);
  out.Put(static_cast<std::int32_t>(record.members.size()));
  for (const Member& member : record.members) out.PutText(member.name);
  for (const Member& member : record.members) {
    out.Put(std::holds_alternative<Text>(member.value) ? BinaryType::String : BinaryType::Primitive);
  }
  // A second pass, because the reader expects the tags of all members before the first primitive
  // type.
  for (const Member& member : record.members) {
    if (std::holds_alternative<std::int32_t>(member.value)) out.Put(PrimitiveType::Int32);
    if (std::holds_alternative<std::int64_t>(member.value)) out.Put(PrimitiveType::Int64);
  }
  out.Put(kLibraryId);
}

void PutValues(Output& out, const Record& record) {
  std::int32_t lastId = kLibraryId;
  for (const Member& member : record.members) {
    if (const auto* small = std::get_if<std::int32_t>(&member.value)) {
      out.Put(*small);
    } else if (const auto* large = std::get_if<std::int64_t>(&member.value)) {
      out.Put(*large);
    } else if (const Text& text = std::get<Text>(member.value)) {
      // Only texts that are present use up an id; the first gets 3.
      out.Put(RecordType::ObjectString, ++lastId);
      out.PutText(*text);
    } else {
      out.Put(RecordType::ObjectNull);
    }
  }
}

}  // namespace

std::vector<std::uint8_t> Write(const std::string& libraryName, const Record& record) {
  constexpr std::int32_t kMajorVersion = 1;
  constexpr std::int32_t kMinorVersion = 0;

  Output out;
  out.Put(RecordType::StreamHeader, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
  out.Put(RecordType::Library, kLibraryId);
  out.PutText(libraryName);
  PutClass(out, record);
  PutValues(out, record);
  out.Put(RecordType::MessageEnd);
  // `bytes` is a member of a local, so without the move it would be copied.
  return std::move(out.bytes);
}

}  // namespace hn::nrbf
