#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace hn {

/// The paints as the shop's tiles show them.
class PaintDatabase {
public:
  struct PaintData {
    int id = 0;
    bool doubleColor = false;
    Color color1;
    Color color2;
    std::string nameKeyOverride;  ///< Optional.
  };

  explicit PaintDatabase(std::vector<PaintData> paints);

  /// The game's paints. Their swatches are read from the palette, so they are what the trucks wear.
  static const PaintDatabase& Standard();

  /// False when there is no such paint. Of two entries with one id, the later holds.
  bool TryGet(int id, PaintData& entry) const;

private:
  void BuildCache();

  std::vector<PaintData> _paints;
  std::map<int, PaintData> _byId;
};

}  // namespace hn
