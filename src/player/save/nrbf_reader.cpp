/*
 * Parses a serialised stream into one flat `Record` and throws at the first thing it cannot
 * accept. `Input` hands out the bytes, and `Reader` walks the records up to the end mark. Texts
 * are kept by id in `_strings`, while references to them are only noted and are filled in once the
 * whole stream has been read. A `Reader` serves a single stream, because `ReadStream` moves its
 * record out.
 */
#include <map>
#include <set>

#include "player/save/nrbf.h"

namespace hn::nrbf {
namespace {

void Require(bool condition, const char* complaint) {
  if (!condition) throw FormatError(complaint);
}

/// Hands out the stream's bytes, and never more than are left.
class Input {
public:
  explicit Input(std::span<const std::uint8_t> bytes) : _left(bytes) {}

  std::span<const std::uint8_t> Take(std::size_t count) {
    // Must come before `first`, whose behaviour is undefined for a count beyond the span's size.
    Require(count <= _left.size(), "The stream ends too early.");
    const auto taken = _left.first(count);
    _left = _left.subspan(count);
    return taken;
  }

  /// A little-endian number or a one-byte tag.
  template <typename Number>
  Number Get() {
    // The bytes are put together lowest first, whatever the machine's own order: 2C 01 00 00 gives
    // 0x2C + (1 << 8) = 300. The final cast restores the sign, so four bytes of FF read as -1 for
    // a 32-bit type.
    std::uint64_t bits = 0;
    for (int shift = 0; std::uint64_t byte : Take(sizeof(Number))) {
      bits |= byte << shift;
      shift += 8;
    }
    return static_cast<Number>(bits);
  }

  /// A count of things that take at least a byte each.
  std::size_t GetCount() {
    // Read as unsigned, so a negative count turns into a huge one and is refused before a loop
    // runs on it.
    const auto count = Get<std::uint32_t>();
    Require(count <= _left.size(), "A count exceeds the stream.");
    return count;
  }

  std::string GetText() {
    // The length comes in groups of seven bits, lowest first, and a set top bit means that another
    // byte follows: AC 02 gives 0x2C + (2 << 7) = 300. Five bytes are the limit, with shifts from
    // 0 to 28.
    constexpr int kMaxLengthBits = 35;
    std::uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
      Require(shift < kMaxLengthBits, "A text's length is malformed.");
      const std::uint64_t byte = Get<std::uint8_t>();
      length |= (byte & 0x7F) << shift;
      if (byte < 0x80) break;
    }
    const auto text = Take(length);
    return {text.begin(), text.end()};
  }

private:
  std::span<const std::uint8_t> _left;
};

class Reader {
public:
  Reader(std::span<const std::uint8_t> bytes, Value (*typeOf)(const std::string&)) : _in(bytes), _typeOf(typeOf) {}

  Record ReadStream() {
    Require(_in.Get<RecordType>() == RecordType::StreamHeader, "The stream has no header.");
    const auto rootId = _in.Get<std::int32_t>();
    _in.Get<std::int32_t>();  // The id of the remoting headers, which a save has no use for.
    // `&&` fixes the order of the two reads: the major version, then the minor.
    Require(_in.Get<std::int32_t>() == 1 && _in.Get<std::int32_t>() == 0, "The stream has an unknown version.");

    bool hasRoot = false;
    for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord()) {
      if (type == RecordType::ObjectString) {
        // A text outside the class is stored only for references to find.
        ReadString();
        continue;
      }
      Require(type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers,
              "The stream holds an unexpected record.");
      // A second class fails on `hasRoot`, before its id is read.
      Require(!hasRoot && _in.Get<std::int32_t>() == rootId, "The stream holds an object besides its root.");
      ReadClass(type == RecordType::ClassWithMembersAndTypes);
      hasRoot = true;
    }
    Require(hasRoot, "The stream has no root object.");
    ResolveReferences();
    return std::move(_record);
  }

private:
  /// How a member's value is stored: inline as this primitive, or else as a record of its own.
  using Storage = std::optional<PrimitiveType>;

  /// A library record may stand before any other.
  RecordType NextRecord() {
    for (;;) {
      const auto type = _in.Get<RecordType>();
      if (type != RecordType::Library) return type;
      // Kept so that `ReadClass` can check the library that the class names; the library's own
      // name is passed over.
      _libraries.insert(_in.Get<std::int32_t>());
      _in.GetText();
    }
  }

  void ReadClass(bool hasTypes) {
    _record.className = _in.GetText();
    // Each member starts as a null text, and the null records rely on that: they leave the value
    // alone.
    for (std::size_t count = _in.GetCount(); count > 0; --count) _record.members.push_back({_in.GetText(), Text()});
    const std::vector<Storage> storage = hasTypes ? ReadMemberTypes() : ExpectedMemberTypes();
    Require(_libraries.contains(_in.Get<std::int32_t>()), "The class names an unknown library.");

    for (std::size_t i = 0; i < storage.size(); ++i) {
      if (storage[i]) {
        // A number stands inline without a record, so a run that began earlier cannot stretch
        // across it.
        Require(_nullsToCome == 0, "A run of nulls covers a number.");
        _record.members[i].value = ReadPrimitive(*storage[i]);
      } else {
        ReadValueRecord(i);
      }
    }
    Require(_nullsToCome == 0, "A run of nulls is longer than the class.");
  }

  std::vector<Storage> ReadMemberTypes() {
    std::vector<Storage> storage;
    // The type tags of all members come first, one byte each, and the details that some of them
    // need follow in the same order. `Take` steps past the tags at once, so the reads in the loop
    // get the details.
    for (std::uint8_t type : _in.Take(_record.members.size())) {
      storage.emplace_back();
      switch (static_cast<BinaryType>(type)) {
        case BinaryType::Primitive: storage.back() = _in.Get<PrimitiveType>(); break;
        // The element type is read only to get past it; the member itself is stored as a record.
        case BinaryType::PrimitiveArray: _in.Get<PrimitiveType>(); break;
        case BinaryType::SystemClass: _in.GetText(); break;
        case BinaryType::Class:
          _in.GetText();
          _in.Get<std::int32_t>();
          break;
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray: break;
        default: throw FormatError("A member has an unknown type.");
      }
    }
    return storage;
  }

  std::vector<Storage> ExpectedMemberTypes() const {
    std::vector<Storage> storage;
    for (const Member& member : _record.members) {
      // Only the kind of the blank value counts: the two integer types stand inline, and a text
      // has a record of its own.
      const Value blank = _typeOf(member.name);
      storage.emplace_back();
      if (std::holds_alternative<std::int32_t>(blank)) storage.back() = PrimitiveType::Int32;
      if (std::holds_alternative<std::int64_t>(blank)) storage.back() = PrimitiveType::Int64;
    }
    return storage;
  }

  Value ReadPrimitive(PrimitiveType type) {
    switch (type) {
      using enum PrimitiveType;
      case Int32: return _in.Get<std::int32_t>();
      case Int64: return _in.Get<std::int64_t>();
      case Boolean:
      case Byte:
      // A type that `Value` cannot hold is stepped over by its width, which keeps the members
      // behind it aligned.
      case SByte: return Skip(1);
      case Int16:
      case UInt16: return Skip(2);
      case Single:
      case UInt32: return Skip(4);
      case Double:
      case TimeSpan:
      case DateTime:
      case UInt64: return Skip(8);
    }
    // Without a known width the next member cannot be found, so reading stops.
    throw FormatError("A member has an unknown primitive type.");
  }

  Value Skip(std::size_t size) {
    _in.Take(size);
    return Text();
  }

  void ReadValueRecord(std::size_t member) {
    // One record may stand for several nulls. A run of 3 met at member 4 sets the counter to 3,
    // and member 4 takes it to 2; members 5 and 6 then read nothing and bring it to 0.
    if (_nullsToCome == 0) {
      Value& value = _record.members[member].value;
      switch (NextRecord()) {
        case RecordType::ObjectString: value = Text(ReadString()); return;
        case RecordType::MemberPrimitiveTyped: value = ReadPrimitive(_in.Get<PrimitiveType>()); return;
        case RecordType::MemberReference: _references[member] = _in.Get<std::int32_t>(); return;
        case RecordType::ObjectNull: return;
        case RecordType::ObjectNullMultiple256: _nullsToCome = _in.Get<std::uint8_t>(); break;
        case RecordType::ObjectNullMultiple: _nullsToCome = _in.Get<std::int32_t>(); break;
        default: throw FormatError("A member holds an unexpected record.");
      }
      // The longer form has a signed count, so this refuses negative numbers as well as 0.
      Require(_nullsToCome > 0, "A run of nulls is empty.");
    }
    --_nullsToCome;
  }

  const std::string& ReadString() {
    // Read in a statement of its own, because the order in which the arguments of `emplace` are
    // evaluated is not fixed.
    const auto id = _in.Get<std::int32_t>();
    const auto [entry, isNew] = _strings.emplace(id, _in.GetText());
    Require(isNew, "Two texts have the same id.");
    // The reference stays valid as more texts arrive, since a map does not move its entries.
    return entry->second;
  }

  /// Done last, since a reference may point ahead.
  void ResolveReferences() {
    constexpr std::size_t kMaxReferences = 256;  // Each copies a text, so many could turn a small file into gigabytes.
    Require(_references.size() <= kMaxReferences, "The class has too many references.");
    for (const auto& [member, id] : _references) {
      const auto text = _strings.find(id);
      Require(text != _strings.end(), "A reference names no text.");
      _record.members[member].value = Text(text->second);
    }
  }

  Input _in;
  Value (*_typeOf)(const std::string&);
  Record _record;
  std::set<std::int32_t> _libraries;
  std::map<std::int32_t, std::string> _strings;
  std::map<std::size_t, std::int32_t> _references;  ///< Member index to text id.
  // Members that the current run of nulls still has to cover; 0 outside a run.
  std::int32_t _nullsToCome = 0;
};

}  // namespace

Record Read(std::span<const std::uint8_t> bytes, Value (*typeOf)(const std::string& member)) {
  return Reader(bytes, typeOf).ReadStream();
}

}  // namespace hn::nrbf
