#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

// Small helpers for the objects that a screen is made of.
namespace hn {

using Objects = std::vector<Handle<Object>>;

// These skip a part that the scene does not have.

inline void SetShown(Object* part, bool shown) {
  if (part) part->SetActive(shown);
}
inline void Show(Object* part) { SetShown(part, true); }
inline void Hide(Object* part) { SetShown(part, false); }
inline bool IsShown(const Object* part) { return part && part->IsActive(); }

void SetAllShown(const Objects& parts, bool shown);

/// Shows the part at `index` and hides the others; all of them for an index that names none.
void ShowOnly(const Objects& parts, int index);

/// A button's name, read as the number of what it stands for; 0 when it is no number.
int NumberInName(const Object& button);

/// The pieces of a name between its underscores. There is always at least one.
std::vector<std::string> NameParts(const Object& button);

}  // namespace hn
