#include "forklift/hn_input_actions.h"

#include <string>

#include "engine/core/assets.h"

namespace hn {

std::string_view HN_InputActions::AssetText() {
  // Every key-binding widget makes its own instance, so the file is read once and parsed by each.
  static const std::string text = assets::Read("input/HN_InputActions.json");
  return text;
}

}  // namespace hn
