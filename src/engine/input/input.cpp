/*
 * Turns a queue of input events into per-frame state for keys, mouse, touches and gamepad.
 * ReadInput clears the last frame's edges, then applies events from the front until one refuses,
 * which leaves it and everything behind it for the next call. An Apply refuses when it would hide
 * a change that this frame still has to show, so a quick tap spans two frames instead of
 * vanishing. OnPause sends its releases through the same queue.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace hn {
namespace {

// Keeps held and clears both edges, which last for one frame.
void ForgetEdges(std::span<ButtonState> buttons) {
  for (ButtonState& button : buttons) button = {.held = button.held};
}

}  // namespace

void InputState::ReadInput() {
  ForgetEdges(_keys);
  ForgetEdges(_mouseButtons);
  ForgetEdges(_padButtons);
  _mouseDelta = {};
  _mouseWheel = 0;
  // Finished touches stayed for one frame so that readers could see them end. They go first,
  // because the reset below overwrites the phase.
  std::erase_if(_touches, [](const Touch& touch) { return !touch.IsDown(); });
  for (Touch& touch : _touches) touch = {touch.id, touch.position, {}, TouchPhase::Stationary};

  // Order holds across devices: a refused key event also delays a later mouse event. Down, up,
  // down of one key in a single batch takes three calls.
  while (!_queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, _queue.front())) {
    _queue.pop_front();
  }
  updated();
}

void InputState::OnPause(bool paused) {
  if (!paused) return;
  // Connection changes stay, since losing one would leave _gamepadConnected wrong. Other pending
  // input gives way to the releases below.
  std::erase_if(_queue, [](const auto& event) { return !std::holds_alternative<PadConnectionEvent>(event); });
  // Releases cover every key, held or not; one for a key that is already up is consumed without an
  // edge.
  for (std::size_t i = 0; i < _keys.size(); ++i) Push(KeyEvent{static_cast<Key>(i), false});
  for (std::size_t i = 0; i < _mouseButtons.size(); ++i) Push(MouseButtonEvent{static_cast<MouseButton>(i), false});
  for (const Touch& touch : _touches) Push(TouchEvent{touch.id, TouchPhase::Cancelled, touch.position});
  for (std::size_t i = 0; i < _padValues.size(); ++i) Push(PadEvent{static_cast<Pad>(i), 0});
}

Pointer InputState::PrimaryPointer() const {
  // Touch takes precedence over the mouse, and a touch that has just ended still counts, so its
  // release is seen.
  if (_touches.empty()) return {(*this)[MouseButton::Left], _mousePosition};
  const Touch& first = _touches.front();
  return {{first.IsDown(), first.phase == TouchPhase::Began, !first.IsDown()}, first.position};
}

bool InputState::SetButton(ButtonState& button, bool down, InputDevice device) {
  if (button.held == down) return true;
  // A second change in one frame waits, or it would overwrite the first edge.
  if (button.wentDown || button.wentUp) return false;
  button = {down, down, !down};
  // Only a press changes the latest device, so the button releases sent by a pause do not.
  if (down) _lastDevice = device;
  return true;
}

bool InputState::Apply(const KeyEvent& event) {
  return event.key == Key::None || SetButton(_keys[static_cast<int>(event.key)], event.down, InputDevice::Keyboard);
}

bool InputState::Apply(const MouseMoveEvent& event) {
  // A press or a release is seen where it happened.
  if (const ButtonState left = (*this)[MouseButton::Left]; left.wentDown || left.wentUp) return false;
  // The first position has nothing to be measured from, so it adds no delta.
  if (std::exchange(_hasMouse, true)) _mouseDelta += event.position - _mousePosition;
  _mousePosition = event.position;
  _lastDevice = InputDevice::Mouse;
  return true;
}

bool InputState::Apply(const MouseButtonEvent& event) {
  return SetButton(_mouseButtons[static_cast<int>(event.button)], event.down, InputDevice::Mouse);
}

bool InputState::Apply(const MouseWheelEvent& event) {
  _mouseWheel += event.notches * 120;
  return true;
}

bool InputState::Apply(const TouchEvent& event) {
  const auto touch = std::ranges::find(_touches, event.id, &Touch::id);
  if (touch == _touches.end()) {
    // Later phases of an unknown touch are consumed, so they cannot block the queue.
    if (event.phase != TouchPhase::Began) return true;
    _touches.push_back({event.id, event.position});
    _lastDevice = InputDevice::Touch;
    return true;
  }
  // A new touch must show its start for a frame, and a finished one must leave the list before its
  // id can begin again.
  if (touch->phase == TouchPhase::Began || !touch->IsDown()) return false;
  touch->delta += event.position - touch->position;
  touch->position = event.position;
  touch->phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
  return true;
}

bool InputState::Apply(const PadEvent& event) {
  if (!_gamepadConnected) return true;
  const int index = static_cast<int>(event.control);
  // Half travel either way counts as held, so LeftX at -0.6 is down. The value is stored only once
  // the button accepts it: 0.6 then 0.4 in one frame stays at 0.6 until the next.
  if (!SetButton(_padButtons[index], std::abs(event.value) >= 0.5f, InputDevice::Gamepad)) return false;
  _padValues[index] = event.value;
  return true;
}

bool InputState::Apply(const PadConnectionEvent& event) {
  _gamepadConnected = event.connected;
  if (!event.connected) ReleaseGamepad();
  return true;
}

void InputState::ReleaseGamepad() {
  _padValues.fill(0);
  // Bypasses SetButton, so a disconnection takes effect at once even if a button already changed
  // this frame.
  for (ButtonState& button : _padButtons) button = {.wentUp = button.held};
  if (_lastDevice == InputDevice::Gamepad) _lastDevice = InputDevice::Mouse;
}

}  // namespace hn
