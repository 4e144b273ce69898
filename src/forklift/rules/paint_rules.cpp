/*
 * Resolves a paint number through a table row to atlas points, starting from the caller's points
 * and replacing only those that the row names.
 */
#include "forklift/rules/paint_rules.h"

namespace hn {
namespace {

/// Points of the palette atlas that paints are mixed from.
constexpr std::array<Vec2, 30> Colors = {{
    {0.03f, 0.027f}, {0.06f, 0.027f},  {0.15f, 0.027f},  {0.96f, 0.66f},   {0.96f, 0.825f},  {0.985f, 0.95f},
    {0, 0},          {0.956f, 0.976f}, {0.255f, 0.027f}, {0.988f, 0.854f}, {0.958f, 0.574f}, {0.986f, 0.887f},
    {0.96f, 0.543f}, {0.96f, 0.636f},  {0.956f, 0.449f}, {0.985f, 0.449f}, {0.956f, 0.482f}, {0.985f, 0.95f},
    {0.81f, 0.797f}, {0.781f, 0.795f}, {0.792f, 0.784f}, {0.048f, 0.843f}, {0.027f, 0.843f}, {0.097f, 0.857f},
    {0.07f, 0.843f}, {0.96f, 0.854f},  {0, 0},           {0, 0},           {0, 0},           {0, 0},
}};

// Marks a group that keeps its base point; negative, because 0 is a valid entry of `Colors`.
constexpr int kBase = -1;

/// The entry of `Colors` that each group takes, by paint.
constexpr int kPaintTable[kPaintCount][kPaintGroups] = {
    {0, kBase, 0},   {1, kBase, 1},   {2, kBase, 2},   {3, kBase, 3},   {4, kBase, 4}, {5, kBase, 5}, {6, kBase, 6},
    {8, kBase, 8},   {9, kBase, 9},   {6, 2, 2},       {6, 3, 3},       {5, 4, 4},     {6, 0, 0},     {13, 6, 13},
    {12, kBase, 12}, {10, kBase, 10}, {11, kBase, 11}, {14, kBase, 14}, {25, 9, 9},    {0, 1, 1},     {18, 20, 20},
    {21, 22, 22},    {23, 24, 24},    {2, 5, 2},       {17, 21, 21},
};

}  // namespace

PaintPoints PointsOfPaint(int paint, const PaintPoints& base) {
  PaintPoints points = base;
  // The check also keeps the table index in range.
  if (paint < 0 || paint >= kPaintCount) return points;
  for (int group = 0; group < kPaintGroups; ++group) {
    const int entry = kPaintTable[paint][group];
    // Paint 7 has the row {8, kBase, 8}: groups 0 and 2 become (0.255, 0.027) and group 1 keeps
    // its base. A paint number is thus not an entry number.
    if (entry != kBase) points[group] = Colors[entry];
  }
  return points;
}

}  // namespace hn
