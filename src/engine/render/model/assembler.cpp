/*
 * Runs the text of a model line by line and sorts the resulting faces into one mesh builder per
 * node and kind of surface. A block or a used model runs recursively with its own copy of the
 * context, which carries the current node, placing, style and variables downwards. Shapes are
 * placed in the model's space first and then brought into the space of their node. The model and
 * the builders are shared by the whole run and grow together, one builder map for each node.
 */
#include "engine/render/model/assembler.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/assets.h"
#include "engine/render/asset_cache.h"
#include "engine/render/model/library.h"
#include "engine/render/model/part.h"

namespace hn {
namespace {

// The requested model runs at depth 1, so a chain of 24 models passes and the 25th fails. This is
// what ends a model that uses itself.
constexpr int kDeepestUse = 24;

bool OpensBlock(const DataLine& line) {
  return line.words[0] == "with" || line.words[0] == "group" || line.words[0] == "into";
}

// The lines between the first, which opens a block, and its "end".
std::span<const DataLine> BodyOf(std::span<const DataLine> lines) {
  int depth = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Counts nested blocks, so that an inner 'end' does not close the outer one. For "group",
    // "box", "end" the depth goes 1, 1, 0, and the body is the one line in between.
    depth += OpensBlock(lines[i]) - (lines[i].words[0] == "end");
    if (depth == 0) return lines.subspan(1, i - 1);
  }
  lines[0].Fail(fmt::format("this '{}' has no 'end'", lines[0].words[0]));
}

// The inner placing applies first. The mirror signs multiply as well, so two mirrors along the
// same axis cancel out.
Placing operator*(const Placing& outer, const Placing& inner) {
  return {outer.transform * inner.transform, outer.mirrored * inner.mirrored};
}

// The rotation that is left of a placing without its scale and mirrors.
Quat RotationOf(const Placing& placing) {
  // Multiplying by the sign undoes a mirror, which no rotation could express. The z and y axes are
  // enough, since x follows from them.
  const auto axis = [&](int index) { return Vec3(placing.transform[index]) * placing.mirrored[index]; };
  return LookRotation(axis(2), axis(1));
}

// Surfaces that look alike share their material, so that they can be merged and drawn together.
MaterialRef MaterialFor(Material::Blend blend, const std::string& texture) {
  const bool opaque = blend == Material::Blend::Opaque;
  // This has to be the very object that Material::Standard() returns, because skinning recognises
  // plain surfaces by that pointer.
  if (opaque && texture.empty()) return Material::Standard();
  static AssetCache<MaterialRef> cache(HeldElsewhere<MaterialRef>);
  return cache.Get(fmt::format("{} {}", static_cast<int>(blend), texture), [&] {
    auto material = std::make_shared<Material>(opaque ? *Material::Standard() : *Material::Transparent(blend));
    material->lit = blend != Material::Blend::Additive;
    if (!texture.empty()) material->mainTexture = Texture::Load(texture);
    return material;
  });
}

}  // namespace

// Good for one call per assembler, since the finished model is moved out. The root node and its
// builder map must exist before the first line runs, because contexts start at node 0.
Model ModelAssembler::Assemble(const DataLine& use) {
  _model.nodes.emplace_back().name = use.Word(1);
  _surfaces.emplace_back();
  RunLine(use, {}, {});
  for (size_t node = 0; node < _surfaces.size(); ++node) {
    // The map's order becomes the order of the surfaces, so a node's plain surface comes first if
    // it has one. LoadMesh takes the first.
    for (auto& [kind, builder] : _surfaces[node]) {
      _model.nodes[node].surfaces.push_back({builder.Build(), MaterialFor(kind.blend, kind.texture), !kind.noShadow});
    }
  }
  return std::move(_model);
}

// The context is a copy, so a 'let' holds for the lines after it and the blocks inside them, and
// is forgotten at the end of this block.
void ModelAssembler::RunBlock(std::span<const DataLine> lines, Context context) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const DataLine& line = lines[i];
    if (line.words[0] == "end") line.Fail("this 'end' closes nothing");
    if (line.words[0] == "let") {
      context.scope.values[line.Word(1)] = context.scope.Value(line.Word(2), line);
    } else if (OpensBlock(line)) {
      const auto body = BodyOf(lines.subspan(i));
      RunLine(line, body, context);
      i += body.size() + 1;
    } else {
      RunLine(line, {}, context);
    }
  }
}

void ModelAssembler::RunLine(const DataLine& line, std::span<const DataLine> body, const Context& context) {
  const std::string& keyword = line.words[0];
  const bool named = keyword == "use" || keyword == "group" || keyword == "into";
  const size_t first = named ? 2 : 1;
  // This first reading only finds out the copies. Each copy then reads the line again with its own
  // number in scope, so its values can differ from copy to copy.
  const std::vector<Placing> copies = Statement::Read(line, first, context.scope, context.style).copies;
  const bool counts = std::ranges::any_of(
      line.words, [](const std::string& word) { return word == "repeat" || word == "mirror" || word == "ring"; });

  for (size_t copy = 0; copy < copies.size(); ++copy) {
    Context inner = context;
    // A line that makes no copies of its own keeps the number of the block around it.
    if (counts) inner.scope.copy = static_cast<int>(copy);
    const Statement statement = Statement::Read(line, first, inner.scope, context.style);
    if (!statement.wanted) continue;
    if (keyword != "use" && !statement.arguments.empty()) line.Fail("only 'use' takes name=value");
    if (!named && keyword != "with") {
      // The copy's placing is passed separately, because AddShape may have to shift the shape
      // before that placing applies.
      AddShape(line, statement, copies[copy], context);
      continue;
    }

    if (!statement.numbers.empty()) line.Fail(fmt::format("'{}' takes no numbers of its own", keyword));
    const std::string name = named ? inner.scope.Text(line.Word(1), line) : "";
    if (keyword == "into") {
      inner.node = FindGroup(line, name);
      // Replaces the placing of the surrounding block: what follows is placed relative to the
      // group, wherever the 'into' stands.
      inner.placing = {_model.NodeTransform(inner.node)};
    }
    inner.placing = inner.placing * copies[copy] * statement.Placed();
    inner.style = statement.style;
    // Until this assignment `inner.node` is still the parent, which AddGroup needs. The placing
    // must be complete by now too.
    if (keyword == "group") inner.node = AddGroup(name, statement, inner);
    if (keyword == "use") {
      RunModel(line, name, statement, std::move(inner));
    } else {
      RunBlock(body, std::move(inner));
    }
  }
}

void ModelAssembler::RunModel(const DataLine& line, const std::string& name, const Statement& statement,
                              Context context) {
  if (++context.depth > kDeepestUse) line.Fail(fmt::format("'{}' uses itself", name));
  const std::span<const DataLine> lines = _library.Lines(name, line);
  const DataLine& heading = lines.front();

  // A used model sees its own parameters but none of the caller's variables. Placing, style and
  // node do carry over.
  context.scope = {};
  auto& values = context.scope.values;
  for (const auto& [parameter, value] : statement.arguments) {
    // The '=' belongs to the comparison; without it, "bay" would pass for "bays=3".
    const auto declares = [&](const std::string& word) { return word.starts_with(parameter + '='); };
    if (std::ranges::none_of(heading.words, declares)) {
      line.Fail(fmt::format("'{}' has no parameter '{}'", name, parameter));
    }
    values[parameter] = value;
  }
  for (const std::string& word : std::span(heading.words).subspan(2)) {
    const size_t equals = word.find('=');
    if (equals == word.npos) heading.Fail(fmt::format("the parameter '{}' needs a default: {}=...", word, word));
    // emplace leaves a value given by the caller in place. Defaults are worked out from left to
    // right, so one can refer to parameters before it.
    values.emplace(word.substr(0, equals), context.scope.Value(word.substr(equals + 1), heading));
  }
  RunBlock(lines.subspan(1), std::move(context));
}

int ModelAssembler::AddGroup(std::string name, const Statement& statement, const Context& context) {
  // With the parent at x = 2 and the placing at x = 5, the group gets x = 3. A node keeps only
  // position and rotation; scale and mirrors end up in the vertices, through `toNode` in AddShape.
  const Placing local = Placing{glm::inverse(_model.NodeTransform(context.node))} * context.placing;
  _model.nodes.push_back(
      {std::move(name), context.node, Vec3(local.transform[3]), RotationOf(local), !statement.startsOff, {}});
  _surfaces.emplace_back();
  return static_cast<int>(_model.nodes.size()) - 1;
}

int ModelAssembler::FindGroup(const DataLine& line, const std::string& name) const {
  // Searches backwards, so the latest of several groups with the same name is found. The root is
  // never a match.
  for (int node = static_cast<int>(_model.nodes.size()) - 1; node > 0; --node) {
    if (_model.nodes[node].name == name) return node;
  }
  line.Fail(fmt::format("no group above is called '{}'", name));
}

void ModelAssembler::AddShape(const DataLine& line, const Statement& statement, const Placing& copy,
                              const Context& context) {
  PartFaces faces = BuildPart(line, statement);
  if (faces.empty()) return;
  Placing own = statement.Placed();
  // Lifts or lowers the shape until its lowest corner is at the stated height: with that corner at
  // 2 and a height of 3, it moves up by 1. Rotation is already included, but not the copy or the
  // block.
  if (statement.restsOn) own.transform[3].y += statement.pose.position.y - BoundsOf(faces, own.transform).min.y;
  const Placing placing = context.placing * copy * own;

  const ShapeStyle& style = statement.style;
  if (style.solid) {
    const Bounds box = BoundsOf(faces);
    Vec3 size = box.Size();
    // RotationOf drops the scale, so it goes into the size here: a box 1 wide under a scale of 2
    // becomes 2 wide.
    for (int axis = 0; axis < 3; ++axis) size[axis] *= glm::length(placing.transform[axis]);
    _model.solids.push_back({placing.transform * Vec4(box.Center(), 1), size, RotationOf(placing)});
  }
  // Comes after the solid, so a hidden shape can still be one, but adds nothing to the bounds or
  // the meshes.
  if (style.hidden) return;
  _model.bounds.Add(BoundsOf(faces, placing.transform));

  if (!statement.texture.empty() && !assets::Exists(statement.texture)) {
    line.Fail(fmt::format("there is no picture '{}'", statement.texture));
  }
  using enum Material::Blend;
  const Material::Blend blend = style.additive ? Additive : style.alpha < 1 || style.fade ? Alpha : Opaque;
  const bool noShadow = style.noShadow || blend != Opaque || !statement.texture.empty();
  MeshBuilder& builder = _surfaces[context.node][{blend, statement.texture, noShadow}];

  const Mat4 toNode = glm::inverse(_model.NodeTransform(context.node)) * placing.transform;
  // An odd number of mirrors gives a negative determinant and would turn the faces inside out, so
  // their corners are reversed below. The picture's u is flipped within its own range: from 0.25
  // to 0.75, a u of 0.25 becomes 0.75.
  const bool flipped = glm::determinant(toNode) < 0;
  for (std::vector<Vertex>& face : faces) {
    for (Vertex& corner : face) {
      corner.position = toNode * Vec4(corner.position, 1);
      // A picture on a mirrored copy still reads the right way round.
      if (flipped && !statement.texture.empty()) corner.uv.x = statement.uv.x + statement.uv.z - corner.uv.x;
    }
    if (flipped) std::ranges::reverse(face);
    builder.AddFace(face);
  }
}

}  // namespace hn
