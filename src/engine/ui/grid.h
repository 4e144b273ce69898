#pragma once

#include <span>
#include <vector>

#include "engine/ui/widget.h"

namespace hn {

/// Arranges its children in rows by writing their local positions, and is as large as they are together.
/// While enabled it does so by itself whenever a child comes, goes or changes its size.
class Grid : public Widget {
public:
  /// Children to a row; 0 puts all in one row.
  int columns = 0;
  /// The room of one child; along an axis where this is 0, each takes its own size.
  Vec2 cell{0};
  Vec2 gap{0};
  /// Where a short row sits across the grid (x), and a low child within its row (y).
  Vec2 align = kCentre;
  /// When false, hidden children keep their places.
  bool hideInactive = true;

  void Reposition();

  Vec2 PreferredSize() const override;
  bool HugsChildren() const override { return true; }
  void OnEnable() override;
  void OnLateUpdate() override;

private:
  struct Entry {
    Object* object = nullptr;
    Vec2 room{0};
    bool operator==(const Entry&) const = default;
  };

  std::vector<Entry> Entries() const;
  size_t RowLength(size_t entries) const;
  Vec2 RowSize(std::span<const Entry> row) const;

  std::vector<Entry> _arranged;
};

}  // namespace hn
