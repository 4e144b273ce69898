/*
 * Lays the owner's children out in rows centred on its origin. Entries measures the children,
 * RowLength cuts the list into rows and RowSize adds a row up. PreferredSize and Reposition walk
 * the rows in the same way, so the size reported and the positions written agree. Reposition keeps
 * what it measured in `_arranged`, for OnLateUpdate to compare with.
 */
#include "engine/ui/grid.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace hn {

std::vector<Grid::Entry> Grid::Entries() const {
  std::vector<Entry> entries;
  entries.reserve(static_cast<size_t>(Owner().ChildCount()));
  for (int i = 0; i < Owner().ChildCount(); ++i) {
    Object& child = Owner().Child(i);
    if (hideInactive && !child.IsActive()) continue;
    const Widget* widget = cell.x > 0 && cell.y > 0 ? nullptr : child.Get<Widget>();
    const Vec2 own = widget ? widget->PreferredSize() : Vec2(0);
    entries.push_back({&child, {cell.x > 0 ? cell.x : own.x, cell.y > 0 ? cell.y : own.y}});
  }
  return entries;
}

size_t Grid::RowLength(size_t entries) const { return columns > 0 ? std::min<size_t>(columns, entries) : entries; }

Vec2 Grid::RowSize(std::span<const Entry> row) const {
  // Starting at minus one gap leaves gaps between entries only: three rooms of 100 with a gap of
  // 10 give -10 + 3 * 110 = 320.
  Vec2 total(-gap.x, 0);
  for (const Entry& entry : row) total = {total.x + gap.x + entry.room.x, std::max(total.y, entry.room.y)};
  return total;
}

Vec2 Grid::PreferredSize() const {
  const std::vector<Entry> entries = Entries();
  Vec2 total(0, entries.empty() ? 0 : -gap.y);
  for (std::span<const Entry> rest = entries; !rest.empty(); rest = rest.subspan(RowLength(rest.size()))) {
    const Vec2 row = RowSize(rest.first(RowLength(rest.size())));
    total = {std::max(total.x, row.x), total.y + gap.y + row.y};
  }
  return total;
}

void Grid::Reposition() {
  _arranged = Entries();
  const Vec2 total = PreferredSize();
  float top = total.y / 2;
  for (std::span<const Entry> rest = _arranged; !rest.empty(); rest = rest.subspan(RowLength(rest.size()))) {
    const std::span<const Entry> row = rest.first(RowLength(rest.size()));
    const Vec2 rowSize = RowSize(row);
    // With a total of 320, a row of 100 and align.x at -1 this is -110 - 50 = -160, the grid's
    // left edge.
    float left = align.x * (total.x - rowSize.x) / 2 - rowSize.x / 2;
    for (const auto& [object, room] : row) {
      if (Widget* widget = object->Get<Widget>()) widget->anchor = widget->pivot = kCentre;
      object->SetLocalPosition({left + room.x / 2, top - rowSize.y / 2 + align.y * (rowSize.y - room.y) / 2, 0});
      left += room.x + gap.x;
    }
    top -= rowSize.y + gap.y;
  }
}

void Grid::OnEnable() { Reposition(); }

void Grid::OnLateUpdate() {
  // An entry holds just the object and its room, so a change to `columns`, `gap` or `align` alone
  // needs a call to Reposition.
  if (Entries() != _arranged) Reposition();
}

}  // namespace hn
