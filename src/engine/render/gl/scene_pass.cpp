/*
 * Draws one picture of a DrawList: first a shadow map if the quality has one, then the scene into
 * the caller's target. Draw culls the items into entries, gives each a shader variant and sorts
 * them; ForEachRun then cuts them into runs of like items, and DrawRun draws each run with one
 * instanced call. The caller's target is bound only after the shadow map, which is drawn into a
 * target of its own. Textures go to the active unit, so the picture unit is made active again
 * after the others are filled.
 */
#include "engine/render/gl/scene_pass.h"

#include <algorithm>
#include <tuple>

#include "engine/render/palette.h"

namespace hn::gl {
namespace {

// Each bit stands for the macro at the same place in the list given to _surfaceShader, so both
// must keep the same order.
enum Switch : unsigned { kMany = 1, kTextured = 2, kCutOut = 4, kShadowed = 8, kSofter = 16, kHole = 32 };
enum TextureUnit : int { kPictureUnit, kPaletteUnit, kShadowUnit };

// The hole that see-through scenery opens: its radius, and how far above the focus it is centred.
constexpr float kHoleRadius = 2.5f;
constexpr float kHoleLift = 0.9f;

// An opaque item that casts no shadow and whose top lies below this counts as a floor.
constexpr float kHighestFloor = 0.3f;

bool IsOpaque(const DrawList::Item& item) { return item.material->blend == Material::Blend::Opaque; }

// The shader mixes light in linear space, for which squaring is close enough.
Vec3 Linear(Color color) { return Vec3(color.r, color.g, color.b) * Vec3(color.r, color.g, color.b); }

// Needs a focus. Only x and y in view space are kept, so the hole is measured across the view and
// not in depth.
Vec2 HoleCenter(const View& view) { return view.view * Vec4(*view.focus + kUp * kHoleLift, 1); }

bool MayHideFocus(const DrawList::Item& item, const View& view) {
  if (!item.seeThrough || !view.focus) return false;
  const Bounds seen = item.bounds.Transformed(view.view);
  const Vec2 center = HoleCenter(view);
  // Clamping the centre to the item's rectangle gives the nearest point of it. With the centre at
  // x = 0 and a rectangle from 2 to 4 at the same height, that is 2 away, less than 2.5, so the
  // item gets the hole.
  return glm::distance(center, glm::clamp(center, Vec2(seen.min), Vec2(seen.max))) < kHoleRadius;
}

unsigned VariantOf(const DrawList::Item& item, const View& view, unsigned shadowSwitches) {
  // Unlit materials show no shadows and share one variant whether there are any or not.
  unsigned variant = item.material->lit ? shadowSwitches : 0;
  if (item.material->mainTexture) variant |= IsOpaque(item) ? kTextured | kCutOut : kTextured;
  return MayHideFocus(item, view) ? variant | kHole : variant;
}

// Solid things go first, like with like. Floors follow from the highest down, by when most of each is hidden and need
// not be shaded. What can be seen through comes last, from the back.
auto DrawingOrder(const DrawList::Item& item, unsigned variant, float distance) {
  using Key = std::tuple<int, float, unsigned, const Material*, const Mesh*>;
  // The negative distance puts the farthest first: -20 sorts before -5. Variant, material and mesh
  // are left out, since grouping by them must not disturb that order.
  if (!IsOpaque(item)) return Key(2, -distance, 0, nullptr, nullptr);
  const bool isFloor = !item.castsShadows && item.bounds.max.y < kHighestFloor;
  // Floors with tops at 0.2 and 0.1 get -0.2 and -0.1, so the higher one goes first. Other solid
  // items all get 0 here and are grouped by variant, material and mesh.
  return Key(isFloor, isFloor ? -item.bounds.max.y : 0, variant, item.material.get(), item.mesh.get());
}

}  // namespace

ScenePass::ScenePass(Resources& resources, FrameStats& stats)
    : _resources(resources),
      _stats(stats),
      _surfaceShader("surface", {"MANY", "TEXTURED", "CUT_OUT", "SHADOWED", "SOFTER", "HOLE"}),
      _depthShader("depth", {"MANY"}),
      _palette(Texture::FromImage(palette::Atlas())) {}

void ScenePass::Draw(const DrawList& list, const View& view, const Quality& quality,
                     const std::function<void()>& bindTarget) {
  const Frustum frustum(view.projection * view.view);
  std::vector<Entry> entries;
  Bounds lit;
  for (const DrawList::Item& item : list.Items()) {
    if (!frustum.Touches(item.bounds) || item.material->Tint().a <= 0) continue;
    // The variant stays 0 until it is known whether there are shadows. The distance is the depth
    // of the item's centre along the view.
    entries.push_back({&item, 0, (view.view * Vec4(item.bounds.Center(), 1)).z});
    if (item.material->lit) lit.Add(item.bounds);
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  // Only lit items in view are fitted, so the map is spent where shadows can be seen. DrawShadows
  // goes through the whole list again, because an item out of view can still cast a shadow into
  // it.
  const auto shadows = quality.shadowMapSize ? ShadowView::Fit(view, lit, quality.shadowMapSize) : std::nullopt;
  if (shadows) DrawShadows(list, *shadows, quality.shadowMapSize);

  const unsigned shadowSwitches = !shadows ? 0u : quality.softerShadows ? kShadowed | kSofter : kShadowed;
  // Comes before the sort, which groups by variant.
  for (Entry& entry : entries) entry.variant = VariantOf(*entry.item, view, shadowSwitches);
  std::ranges::stable_sort(entries, {},
                           [](const Entry& entry) { return DrawingOrder(*entry.item, entry.variant, entry.distance); });

  bindTarget();
  const Color& background = view.background;
  // Premultiplied, like the colours that are blended over it.
  glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
  // glClear obeys the depth mask, which SetMaterial leaves off after a see-through item; without
  // this line the old depth would stay.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glActiveTexture(GL_TEXTURE0 + kPaletteUnit);
  _resources.Bind(_palette);
  glActiveTexture(GL_TEXTURE0 + kPictureUnit);

  const Program* programInUse = nullptr;
  const Material* materialInUse = nullptr;
  ForEachRun(entries, [&](Run run) {
    Program& program = _surfaceShader.Variant(run[0].variant | (NeedsManyMatrices(run) ? kMany : 0u));
    const Material& material = *run[0].item->material;
    // Uniforms belong to their program, so a change of program sets the view again, and the
    // material too even if that is the same.
    const bool newProgram = std::exchange(programInUse, &program) != &program;
    if (newProgram) SetView(program, view, shadows, quality.shadowMapSize);
    if (std::exchange(materialInUse, &material) != &material || newProgram) SetMaterial(program, material);
    DrawRun(program, list, run);
  });
}

void ScenePass::DrawShadows(const DrawList& list, const ShadowView& shadows, int mapSize) {
  const Frustum frustum(shadows.viewProjection);
  std::vector<Entry> casters;
  for (const DrawList::Item& item : list.Items()) {
    if (item.castsShadows && IsOpaque(item) && frustum.Touches(item.bounds)) casters.push_back({&item});
  }
  // Brings the copies of a mesh together, so that they can share a run.
  std::ranges::sort(casters, {}, [](const Entry& entry) { return entry.item->mesh.get(); });

  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  const ShadowMap& map = _shadowMaps.Get(mapSize, mapSize);
  map.BindForDrawing();
  glDisable(GL_BLEND);
  // Pushes the stored depth away from the light, more so on slopes, to keep lit surfaces from
  // shadowing themselves.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 4);
  ForEachRun(casters, [&](Run run) {
    // The only switch of this shader is bit 0, so true and false serve as its bits.
    Program& program = _depthShader.Variant(NeedsManyMatrices(run));
    program.Use();
    program.Set("u_viewProjection", shadows.viewProjection);
    DrawRun(program, list, run);
  });
  glDisable(GL_POLYGON_OFFSET_FILL);
  map.BindResult();
  glActiveTexture(GL_TEXTURE0 + kPictureUnit);
}

void ScenePass::SetView(Program& program, const View& view, const std::optional<ShadowView>& shadows, int mapSize) {
  const Lighting& light = view.lighting;
  // The rows of the view's rotation are the camera's axes in the world. GLM indexes columns, so
  // the transpose is needed to get the third row, which points forward.
  const Vec3 forward = glm::transpose(view.view)[2];
  program.Use();
  program.Set("u_picture", int{kPictureUnit});
  program.Set("u_palette", int{kPaletteUnit});
  program.Set("u_shadowMap", int{kShadowUnit});
  program.Set("u_viewProjection", view.projection * view.view);
  program.Set("u_forward", forward);
  // The light's direction leads away from the sun and must not be zero, which cannot be
  // normalized.
  program.Set("u_toSun", -glm::normalize(light.direction));
  program.Set("u_sun", Linear(light.sun) * light.intensity);
  program.Set("u_sky", Linear(light.sky));
  program.Set("u_ground", Linear(light.ground));
  program.Set("u_shadowStrength", light.shadowStrength);
  if (shadows) {
    program.Set("u_toShadowMap", shadows->viewProjection);
    program.Set("u_shadowTexelSize", shadows->texelSize);
    // One texel in texture coordinates, such as 1/1536 for a map of 1536.
    program.Set("u_shadowStep", 1.f / static_cast<float>(mapSize));
  }
  if (view.focus) {
    program.Set("u_view", view.view);
    program.Set("u_focus", *view.focus);
    program.Set("u_hole", Vec3(HoleCenter(view), kHoleRadius));
  }
}

void ScenePass::SetMaterial(Program& program, const Material& material) {
  const bool opaque = material.blend == Material::Blend::Opaque;
  Enable(GL_BLEND, !opaque);
  // See-through items are tested against depth but do not write it, so they cannot hide what is
  // drawn after them.
  glDepthMask(opaque);
  if (material.blend == Material::Blend::Additive) {
    // Adds to the colour and keeps the alpha of the target, so that a glow does not make a
    // transparent background opaque.
    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  if (material.mainTexture) _resources.Bind(material.mainTexture);
  program.Set("u_tint", material.Tint());
  program.Set("u_offset", material.mainTextureOffset);
  program.Set("u_material", Vec3(material.usesPalette, material.lit, opaque));
}

void ScenePass::ForEachRun(Run entries, const std::function<void(Run)>& draw) {
  const auto alike = [](const Entry& a, const Entry& b) {
    // A draw call has one program, one material and one front face, so all of these must match. An
    // item with several joints is a run of its own, since its matrices take the places of the
    // copies.
    return a.item->mesh == b.item->mesh && a.item->material == b.item->material && a.variant == b.variant &&
           a.item->insideOut == b.item->insideOut && a.item->matrixCount == 1;
  };
  while (!entries.empty()) {
    // Starting at 1 makes each round use up an entry. 40 like items give runs of 32 and 8.
    size_t count = 1;
    while (count < entries.size() && count < DrawList::kMostMatrices && alike(entries[0], entries[count])) ++count;
    draw(entries.first(count));
    entries = entries.subspan(count);
  }
}

void ScenePass::DrawRun(Program& program, const DrawList& list, Run run) {
  std::vector<Mat4> matrices;
  // One matrix for each copy, or one for each joint of a single item; either way at most
  // kMostMatrices.
  for (const Entry& entry : run) std::ranges::copy(list.Matrices(*entry.item), std::back_inserter(matrices));
  program.Set("u_models", matrices);

  const DrawList::Item& item = *run[0].item;
  _resources.Bind(item.mesh);
  // Front faces wind clockwise. A mirroring transform turns that round, and without the switch
  // culling would remove the fronts and leave the backs.
  glFrontFace(item.insideOut ? GL_CCW : GL_CW);
  const auto copies = static_cast<GLsizei>(run.size());
  glDrawElementsInstanced(GL_TRIANGLES, item.mesh->TriangleCount() * 3, GL_UNSIGNED_INT, nullptr, copies);
  ++_stats.drawCalls;
  _stats.triangles += item.mesh->TriangleCount() * copies;
}

}  // namespace hn::gl
