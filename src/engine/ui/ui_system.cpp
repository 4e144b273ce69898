/*
 * Splits a frame of the UI between input and drawing. DispatchEvents drops the cached placements,
 * lets pointers, focus and keys act on fresh ones, and settles the hovered object last, once the
 * focus is known. Draw works out placements of its own, so it does not rely on what the dispatch
 * cached. Roots add and remove themselves, and their depth decides the order of both passes.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/ui/draw/painter.h"

namespace hn {
namespace {

/// Shadows and outlines reach this far beyond a widget, in UI units.
constexpr float kOverhang = 80;

// The margin is in UI units, so at 0.5 pixels per unit the box grows by 40 pixels. A determinant
// of zero means the widget is squashed flat.
bool IsSeen(const Placement& placement) {
  const Box reach = placement.Bounds().Grown(Vec2(kOverhang * placement.pixelsPerUnit));
  return placement.alpha > 0 && placement.toScreen.Determinant() != 0 && !reach.Intersection(placement.clip).Empty();
}

}  // namespace

UiSystem& Ui() { return App().Get<UiSystem>(); }

UiSystem::UiSystem() {
  // Made first, so both outlive this.
  Input();
  App().Get<Graphics>().overlay = this;
}

UiSystem::~UiSystem() { App().Get<Graphics>().overlay = nullptr; }

void UiSystem::PlaySound(std::string_view clip, float clipVolume, float pitch) const {
  Audio().PlayOneShot(clip, clipVolume, pitch);
}

// An inactive object or unusable control drops the click before `_current` changes. `_current` is
// set ahead of the callbacks so that handlers can read it.
void UiSystem::Click(Object& object) {
  Control* control = object.Get<Control>();
  if (!object.IsActiveInHierarchy() || (control && !control->IsUsable())) return;
  _current = object;
  object.Notify(&Component::OnClick);
  if (control) App().Guard([&] { control->Clicked(); });
}

std::vector<PlacedWidget> UiSystem::PlaceAll() const {
  std::vector<UiRoot*> roots = _roots;
  // Stable, so roots of equal depth keep the order in which they were added.
  std::ranges::stable_sort(roots, {}, &UiRoot::depth);
  return PlaceWidgets(roots);
}

std::span<const PlacedWidget> UiSystem::PlacedThisFrame() {
  if (!_placed) _placed = PlaceAll();
  return *_placed;
}

void UiSystem::DispatchEvents() {
  _placed.reset();
  pointers.Update();
  if (!focus.Update()) keys.ClickBound();
  keys.HoldBound();
  Hover(focus.IsShown() ? focus.FocusedObject() : pointers.UnderMouse());
}

void UiSystem::OnPause(bool paused) {
  if (!paused) return;
  pointers.CancelAll();
  keys.LetGoOfAll();
}

void UiSystem::Hover(Object* object) {
  if (object == _hovered) return;
  // The new object is stored before the old one is told, so a handler that asks for
  // HoveredObject() already gets the new one.
  if (Object* left = std::exchange(_hovered, object)) left->Notify(&Component::OnHover, false);
  if (object) object->Notify(&Component::OnHover, true);
}

void UiSystem::Draw(OverlayPainter& target) {
  if (!_painter) _painter = std::make_unique<Painter>(App().Get<Fonts>());
  const std::vector<PlacedWidget> widgets = PlaceAll();
  const auto paint = [&] {
    for (const auto& [widget, placement] : widgets) {
      if (!widget->IsEnabled() || !IsSeen(placement)) continue;
      _painter->MoveTo(placement);
      widget->Paint(*_painter, placement.size);
      // Ahead of its children, so that a badge on its corner lies over the ring.
      if (&widget->Owner() == focus.FocusedObject()) focus.PaintRing(*_painter, *widget, placement.size);
    }
  };
  _painter->Frame(paint).Submit(target);
}

}  // namespace hn
