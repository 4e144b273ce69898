/*
 * Moves a focus ring between controls by gamepad and keyboard, and presses the focused one. Update
 * decides whether the ring shows, collects the targets, takes the newest control of `_trail` that
 * is among them, and then clicks it, nudges it or steps to a neighbour. TakeStep ages the repeat
 * timer by one frame's time, so Update belongs in a frame once. MoveTo writes the trail and Choose
 * reads it; `_focused` follows from that choice.
 */
#include "engine/ui/input/focus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/input/input.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_system.h"

namespace hn {
namespace {

constexpr float kFirstRepeat = 0.4f;
constexpr float kNextRepeat = 0.12f;
constexpr float kStickThreshold = 0.55f;
constexpr float kTextScrollSpeed = 1100;
constexpr size_t kLongestTrail = 12;
constexpr float kRingGap = 4;

// Opposite keys cancel out. The stronger axis wins and a tie goes to the vertical: a stick at
// (0.5, 0.4) has length 0.64, passes the threshold and gives (1, 0).
Vec2 HeldDirection() {
  const InputState& input = Input();
  const auto axis = [&](Key low, Key high) { return static_cast<float>(input[high].held - input[low].held); };
  const Vec2 sum = input.Dpad() + input.LeftStick() + Vec2(axis(Key::Left, Key::Right), axis(Key::Down, Key::Up)) +
                   Vec2(axis(Key::A, Key::D), axis(Key::S, Key::W));
  if (glm::length(sum) < kStickThreshold) return Vec2(0);
  return std::abs(sum.x) > std::abs(sum.y) ? Vec2(glm::sign(sum.x), 0) : Vec2(0, glm::sign(sum.y));
}

bool Submit(bool ButtonState::*state) {
  return Input()[Pad::South].*state || Input()[Key::Enter].*state || Input()[Key::Space].*state;
}

bool PointerIsInUse() {
  return !Input().Touches().empty() || Input()[MouseButton::Left].held || Input().MouseDelta() != Vec2(0);
}

const FocusTarget* Find(std::span<const FocusTarget> targets, const Control* control) {
  const auto found = std::ranges::find(targets, control, &FocusTarget::control);
  return found != targets.end() ? &*found : nullptr;
}

}  // namespace

void Focus::MoveTo(Control& control) {
  // Removing its older place keeps a control in the trail once, at the newest end; dead handles go
  // too, so they use up none of the 12 places.
  std::erase_if(_trail, [&](const Control* each) { return !each || each == &control; });
  if (_trail.size() == kLongestTrail) _trail.erase(_trail.begin());
  _trail.emplace_back(control);
}

bool Focus::Update() {
  const InputState& input = Input();
  if (std::exchange(_padWasConnected, input.IsGamepadConnected()) != input.IsGamepadConnected()) _padIsNew = true;
  _padIsNew = _padIsNew && input.IsGamepadConnected() && !PointerIsInUse();
  const bool byKeys = input.LastDevice() == InputDevice::Gamepad || input.LastDevice() == InputDevice::Keyboard;
  const bool wasShown = std::exchange(_shown, byKeys || _padIsNew);
  const Vec2 step = TakeStep();
  // Comes before the early return, so a control held by a key is let go even when the ring has
  // just been hidden.
  if (_pressed && !Submit(&ButtonState::held)) std::exchange(_pressed, nullptr)->LetGo();
  if (!_shown) {
    _focused = nullptr;
    return false;
  }

  const std::vector<FocusTarget> targets = FocusTargets(Ui().PlacedThisFrame());
  ScrollText(targets);
  const FocusTarget* current = Choose(targets);
  // A direction that was held before the control came, such as the accelerator, must not run on through it.
  if (current && current->control != _focused) _untilRepeat = std::numeric_limits<float>::max();
  Set(current ? current->control : nullptr);
  if (!current) return false;

  // The press that brings the ring up only shows it, unless it confirms what the screen asks for.
  if (Submit(&ButtonState::wentDown) && !_pressed && (wasShown || current->control->focusPriority > 0)) {
    MoveTo(*current->control);
    _pressed = current->control;
    current->control->Hold();
    Ui().Click(current->control->Owner());
    return true;
  }
  if (step == Vec2(0) || !wasShown || current->control->Nudge(step)) return false;
  if (const FocusTarget* next = Neighbour(targets, *current, step)) {
    // The control left behind goes out of the trail, which so remembers where the player ended up
    // on a screen and not the way there.
    std::erase_if(_trail, [&](const Control* each) { return each == current->control; });
    MoveTo(*next->control);
    // Setting it now makes it equal to the next frame's choice, so a held direction goes on
    // repeating instead of being stopped as for a new control.
    Set(next->control);
  }
  return false;
}

Vec2 Focus::TakeStep() {
  const Vec2 direction = HeldDirection();
  const bool isNew = std::exchange(_direction, direction) != direction;
  _untilRepeat -= Time().realDelta;
  // A direction held from time 0 steps at about 0, 0.4, 0.52 and 0.64 seconds. Letting go counts
  // as new too, and returns zero.
  if (!isNew && _untilRepeat > 0) return Vec2(0);
  _untilRepeat = isNew ? kFirstRepeat : kNextRepeat;
  return direction;
}

const FocusTarget* Focus::Choose(std::span<const FocusTarget> targets) {
  for (size_t i = _trail.size(); i-- > 0;) {
    if (const FocusTarget* target = Find(targets, _trail[i])) return target;
  }
  return FirstTarget(targets);
}

void Focus::Set(Control* control) {
  // Revealing happens on a change of focus alone, so a view that is scrolled afterwards is not
  // pulled back every frame.
  if (std::exchange(_focused, control) == control || !control) return;
  ScrollView* view = control->Owner().GetInParents<ScrollView>();
  if (view && view->revealsFocus) view->Reveal(control->Owner());
}

void Focus::ScrollText(std::span<const FocusTarget> targets) const {
  if (_direction == Vec2(0)) return;
  for (const PlacedWidget& each : Reachable(Ui().PlacedThisFrame())) {
    auto* view = dynamic_cast<ScrollView*>(each.widget);
    // Views that hold a target scroll through Set as the focus moves; the others follow the held
    // direction itself, frame by frame.
    if (!view || !view->IsRunning() || std::ranges::count(targets, view, &FocusTarget::view) > 0) continue;
    const float toward = view->horizontal ? _direction.x : -_direction.y;
    if (toward != 0) view->GlideBy(toward * kTextScrollSpeed * Time().realDelta);
  }
}

void Focus::PaintRing(Painter& painter, const Widget& widget, Vec2 size) const {
  const auto* sprite = dynamic_cast<const Sprite*>(&widget);
  const float radius = sprite && sprite->shape.radius > 0 ? sprite->shape.radius : ring.radius;
  const auto pulse = static_cast<float>(0.75 + 0.25 * std::sin(Time().realNow * 5));
  const auto paint = [&](float reach, float width, Color color) {
    painter.Rounded(Box::Around(Vec2(0), size).Grown(Vec2(reach)), {radius + reach, width}, color);
  };
  // With a width of 6 the glow reaches 4 + 12 = 16 beyond the widget, and the ring painted over it
  // 10. The corner radius grows by the same reach, which keeps the curves parallel.
  paint(kRingGap + 2 * ring.width, 2 * ring.width + kRingGap, ring.glow.WithAlpha(ring.glow.a * pulse));
  paint(kRingGap + ring.width, ring.width, ring.color);
}

}  // namespace hn
