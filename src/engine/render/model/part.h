#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/model/statement.h"

namespace hn {

/// The coloured faces of a shape line, bent and laid along its axis, but not yet scaled, turned or moved.
using PartFaces = std::vector<std::vector<Vertex>>;

/// Fails when the line's first word is no shape or its numbers do not suit it.
PartFaces BuildPart(const DataLine& line, const Statement& statement);

Bounds BoundsOf(const PartFaces& faces, const Mat4& transform = Mat4(1));

}  // namespace hn
