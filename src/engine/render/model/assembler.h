#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/render/mesh_builder.h"
#include "engine/render/model.h"
#include "engine/render/model/statement.h"

namespace hn {

class ModelLibrary;

/// Runs the lines of one model, and of those it uses, and collects the shapes into meshes.
class ModelAssembler {
public:
  explicit ModelAssembler(const ModelLibrary& library) : _library(library) {}

  /// `use` is a line that asks for the model.
  Model Assemble(const DataLine& use);

private:
  /// Where the lines of a block go.
  struct Context {
    int node = 0;
    Placing placing;  ///< Into the model's space.
    ShapeStyle style;
    ModelScope scope;
    int depth = 0;
  };

  /// What keeps shapes from sharing a draw call. The plain kind sorts first.
  struct SurfaceKind {
    Material::Blend blend;
    std::string texture;
    bool noShadow;
    auto operator<=>(const SurfaceKind&) const = default;
  };

  void RunBlock(std::span<const DataLine> lines, Context context);
  void RunLine(const DataLine& line, std::span<const DataLine> body, const Context& context);
  void RunModel(const DataLine& line, const std::string& name, const Statement& statement, Context context);
  int AddGroup(std::string name, const Statement& statement, const Context& context);
  int FindGroup(const DataLine& line, const std::string& name) const;
  void AddShape(const DataLine& line, const Statement& statement, const Placing& copy, const Context& context);

  const ModelLibrary& _library;
  Model _model;
  std::vector<std::map<SurfaceKind, MeshBuilder>> _surfaces;  // by node
};

}  // namespace hn
