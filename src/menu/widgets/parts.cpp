/*
 * Shows and hides groups of scene objects, and reads numbers and pieces out of object names.
 */
#include "menu/widgets/parts.h"

#include "engine/core/text.h"

namespace hn {

void SetAllShown(const Objects& parts, bool shown) {
  for (Object* part : parts) SetShown(part, shown);
}

void ShowOnly(const Objects& parts, int index) {
  for (int i = 0; i < std::ssize(parts); ++i) SetShown(parts[i], i == index);
}

int NumberInName(const Object& button) { return ParseInt(button.Name()).value_or(0); }

std::vector<std::string> NameParts(const Object& button) {
  std::vector<std::string> parts(1);
  for (const char c : button.Name()) {
    if (c == '_') {
      // Each underscore starts a new piece, even an empty one: "3__9" gives "3", "" and "9".
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

}  // namespace hn
