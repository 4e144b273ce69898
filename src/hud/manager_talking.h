#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace hn {

/// The guide's lines, of which one shows at a time.
class ManagerTalking : public Component {
public:
  /// By dialogue id. Each carries a widget, which is faded in. Gaps are allowed.
  std::vector<Handle<Object>> _dialogues;
  /// What else shows with the dialogue of the same id; may be shorter.
  std::vector<Handle<Object>> _additionalElementsToShow;

  void Say(int dialogue);
};

}  // namespace hn
