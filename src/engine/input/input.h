#pragma once

#include <array>
#include <deque>
#include <variant>
#include <vector>

#include "engine/input/controls.h"
#include "engine/scene/application.h"

// Positions are pixels from the bottom left of the screen.
namespace hn {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int id = 0;
  Vec2 position{0};
  /// Since the last frame.
  Vec2 delta{0};
  TouchPhase phase = TouchPhase::Began;

  bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
};

/// One button in this frame. It never goes down and up in the same frame: the release waits for the next.
struct ButtonState {
  bool held = false;
  bool wentDown = false;
  bool wentUp = false;
};

/// The first finger, or the mouse with its left button when no finger is on the screen.
struct Pointer : ButtonState {
  Vec2 position{0};
};

struct KeyEvent {
  Key key;
  bool down;
};
struct MouseMoveEvent {
  Vec2 position;
};
struct MouseButtonEvent {
  MouseButton button;
  bool down;
};
struct MouseWheelEvent {
  float notches;
};
struct TouchEvent {
  int id;
  TouchPhase phase;
  Vec2 position;
};
struct PadEvent {
  Pad control;
  float value;
};
struct PadConnectionEvent {
  bool connected;
};
using InputEvent =
    std::variant<KeyEvent, MouseMoveEvent, MouseButtonEvent, MouseWheelEvent, TouchEvent, PadEvent, PadConnectionEvent>;

enum class InputDevice { Touch, Mouse, Keyboard, Gamepad };

/// What the player's hands are doing in this frame: `Input()`. Touches and the mouse are separate devices.
class InputState : public System {
public:
  /// The one way in, for the window and the playtest tool alike. It shows from the next frame on.
  void Push(const InputEvent& event) { _queue.push_back(event); }

  ButtonState operator[](Key key) const { return _keys[static_cast<int>(key)]; }
  ButtonState operator[](MouseButton button) const { return _mouseButtons[static_cast<int>(button)]; }
  /// A trigger or an axis counts as held from 0.5 on.
  ButtonState operator[](Pad control) const { return _padButtons[static_cast<int>(control)]; }

  /// In the order they began. A touch is still listed in the frame in which it ends.
  const std::vector<Touch>& Touches() const { return _touches; }
  Pointer PrimaryPointer() const;

  /// Once the mouse has been used.
  bool HasMouse() const { return _hasMouse; }
  Vec2 MousePosition() const { return _mousePosition; }
  Vec2 MouseDelta() const { return _mouseDelta; }
  /// 120 a notch, positive away from the player.
  float MouseWheel() const { return _mouseWheel; }

  bool IsGamepadConnected() const { return _gamepadConnected; }
  float Value(Pad control) const { return _padValues[static_cast<int>(control)]; }
  Vec2 LeftStick() const { return {Value(Pad::LeftX), Value(Pad::LeftY)}; }
  Vec2 RightStick() const { return {Value(Pad::RightX), Value(Pad::RightY)}; }
  Vec2 Dpad() const {
    return {Value(Pad::DpadRight) - Value(Pad::DpadLeft), Value(Pad::DpadUp) - Value(Pad::DpadDown)};
  }

  /// The device that was last pressed or moved.
  InputDevice LastDevice() const { return _lastDevice; }

  /// Each frame, as soon as the state is up to date.
  Event<> updated;

private:
  void ReadInput() override;
  /// The releases of whatever is held would go to another window.
  void OnPause(bool paused) override;

  // Each gives false when the event has to wait for the next frame.
  bool Apply(const KeyEvent& event);
  bool Apply(const MouseMoveEvent& event);
  bool Apply(const MouseButtonEvent& event);
  bool Apply(const MouseWheelEvent& event);
  bool Apply(const TouchEvent& event);
  bool Apply(const PadEvent& event);
  bool Apply(const PadConnectionEvent& event);
  bool SetButton(ButtonState& button, bool down, InputDevice device);
  void ReleaseGamepad();

  std::deque<InputEvent> _queue;
  std::array<ButtonState, static_cast<int>(Key::Count)> _keys{};
  std::array<ButtonState, static_cast<int>(MouseButton::Count)> _mouseButtons{};
  std::array<ButtonState, static_cast<int>(Pad::Count)> _padButtons{};
  std::array<float, static_cast<int>(Pad::Count)> _padValues{};
  std::vector<Touch> _touches;
  Vec2 _mousePosition{0};
  Vec2 _mouseDelta{0};
  float _mouseWheel = 0;
  bool _hasMouse = false;
  bool _gamepadConnected = false;
  InputDevice _lastDevice = InputDevice::Mouse;
};

inline InputState& Input() { return App().Get<InputState>(); }

}  // namespace hn
