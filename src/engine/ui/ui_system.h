#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/overlay.h"
#include "engine/scene/system.h"
#include "engine/ui/input/focus.h"
#include "engine/ui/input/key_router.h"
#include "engine/ui/input/pointer_router.h"
#include "engine/ui/placement.h"

namespace hn {

class Painter;

/// The run's UI: `Ui()`. It hands the frame's input to the widgets, and draws them over the cameras.
class UiSystem : public System, public Overlay {
public:
  UiSystem();
  ~UiSystem() override;

  /// The global sound volume, 0 to 1: the click of a button that has one is played at it.
  float volume = 1;
  /// Plays `clip` once at `clipVolume` as given: the caller has already chosen it.
  void PlaySound(std::string_view clip, float clipVolume = 1, float pitch = 1) const;

  /// Clicks an object as a tap would: its components hear OnClick, and its button fires.
  void Click(Object& object);
  /// The object that was last pressed or clicked, by any device; for handlers that serve several buttons.
  Object* CurrentObject() const { return _current; }
  /// The object with the focus while the ring shows, else the one under the mouse.
  Object* HoveredObject() const { return _hovered; }
  /// Whether a touch at that screen point would land on the UI.
  bool Covers(Vec2 screenPoint) const { return HitTest(PlaceAll(), screenPoint) != nullptr; }

  /// The shown widgets, from the back to the front.
  std::vector<PlacedWidget> PlaceAll() const;
  /// The same, worked out at most once a frame; for the routers, while they dispatch.
  std::span<const PlacedWidget> PlacedThisFrame();

  PointerRouter pointers;
  KeyRouter keys;
  Focus focus;

  void Draw(OverlayPainter& target) override;

private:
  friend class PointerRouter;
  friend class UiRoot;

  void AddRoot(UiRoot& root) { _roots.push_back(&root); }
  void RemoveRoot(UiRoot& root) { std::erase(_roots, &root); }
  void DispatchEvents() override;
  void OnPause(bool paused) override;
  void Hover(Object* object);

  std::vector<UiRoot*> _roots;
  std::optional<std::vector<PlacedWidget>> _placed;
  Handle<Object> _current;
  Handle<Object> _hovered;
  std::unique_ptr<Painter> _painter;
};

UiSystem& Ui();

}  // namespace hn
