#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/picture.h"

namespace hn {

/// Pictures by id, such as "Operator_3". The first entry of an id wins.
class UISpriteLibrary {
public:
  struct Entry {
    std::string id;
    Picture sprite;
  };

  std::vector<Entry> sprites;

  /// Builds the map, once: entries added later are not seen.
  void Init();
  /// An empty picture for an unknown id.
  Picture Get(std::string_view id);

private:
  std::optional<std::map<std::string, Picture, std::less<>>> _dict;
};

/// The run's registered library, from which the item tiles take their pictures.
class UISprites {
public:
  static void Init(std::shared_ptr<UISpriteLibrary> library);
  static Picture Get(std::string_view id);

private:
  std::shared_ptr<UISpriteLibrary> _lib;
};

}  // namespace hn
