#pragma once

#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace hn {

/// All that one picture might show, before culling.
class DrawList {
public:
  /// The most joints of a mesh, and the most copies of one in a draw call.
  static constexpr int kMostMatrices = 32;

  struct Item {
    MeshRef mesh;
    MaterialRef material;
    bool castsShadows = true;
    bool seeThrough = false;
    // Filled in by Add.
    Bounds bounds;
    int firstMatrix = 0;
    int matrixCount = 1;
    bool insideOut = false;
  };

  explicit DrawList(Quat cameraRotation) : _cameraRotation(cameraRotation) {}

  /// For what turns to face the camera.
  Quat CameraRotation() const { return _cameraRotation; }

  void Add(Item item, const Mat4& transform) { Add(std::move(item), std::span(&transform, 1)); }
  /// With one transform for each joint of the mesh.
  void Add(Item item, std::span<const Mat4> joints);

  const std::vector<Item>& Items() const { return _items; }
  std::span<const Mat4> Matrices(const Item& item) const {
    return std::span(_matrices).subspan(item.firstMatrix, item.matrixCount);
  }

private:
  Quat _cameraRotation;
  std::vector<Item> _items;
  std::vector<Mat4> _matrices;
};

}  // namespace hn
