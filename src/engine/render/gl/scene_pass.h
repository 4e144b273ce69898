#pragma once

#include <functional>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/quality.h"
#include "engine/render/gl/resources.h"
#include "engine/render/gl/target_cache.h"
#include "engine/render/gl/targets.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"

namespace hn::gl {

/// Culls, sorts and draws the meshes of one view, shadows first.
class ScenePass {
public:
  ScenePass(Resources& resources, FrameStats& stats);

  /// `bindTarget` is called once the shadows are done, and sets the framebuffer, viewport and scissor.
  void Draw(const DrawList& list, const View& view, const Quality& quality, const std::function<void()>& bindTarget);
  void DropUnused() { _shadowMaps.DropUnused(); }

private:
  struct Entry {
    const DrawList::Item* item;
    unsigned variant = 0;
    float distance = 0;
  };
  using Run = std::span<const Entry>;

  void DrawShadows(const DrawList& list, const ShadowView& shadows, int mapSize);
  void SetView(Program& program, const View& view, const std::optional<ShadowView>& shadows, int mapSize);
  void SetMaterial(Program& program, const Material& material);
  /// Calls `draw` for each stretch of entries that can share a draw call.
  static void ForEachRun(Run entries, const std::function<void(Run)>& draw);
  static bool NeedsManyMatrices(Run run) { return run.size() > 1 || run[0].item->matrixCount > 1; }
  void DrawRun(Program& program, const DrawList& list, Run run);

  Resources& _resources;
  FrameStats& _stats;
  Shader _surfaceShader;
  Shader _depthShader;
  TextureRef _palette;
  TargetCache<int, ShadowMap> _shadowMaps;  // by size
};

}  // namespace hn::gl
