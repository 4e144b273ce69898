/*
 * Empties SDL's event queue and passes what it finds on to the run's InputState and Application.
 * Translate picks a case by event type, and the tables and small functions before it map SDL's
 * codes to the engine's. Mouse and finger positions both become shares of the window first, so
 * that PixelAt alone settles pixel density and the direction of y. The pump itself carries only
 * the count of open gamepads from one event to the next.
 */
#include "engine/platform/event_pump.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"

namespace hn {
namespace {

// Worn sticks rest off centre and do not reach the rim.
constexpr float kDeadZone = 0.12f;
constexpr float kFullTravel = 0.93f;

constexpr std::pair<SDL_Scancode, Key> kOtherKeys[] = {
    {SDL_SCANCODE_KP_ENTER, Key::Enter}, {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},          {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},   {SDL_SCANCODE_LCTRL, Key::Control}, {SDL_SCANCODE_RCTRL, Key::Control},
    {SDL_SCANCODE_AC_BACK, Key::Escape}, {SDL_SCANCODE_F12, Key::F12}};

// In SDL's order. Its guide button belongs to the system.
constexpr std::optional<Pad> kPadButtons[] = {
    Pad::South,         Pad::East,   Pad::West,           Pad::North,           Pad::Select,
    std::nullopt,       Pad::Start,  Pad::LeftStickPress, Pad::RightStickPress, Pad::LeftShoulder,
    Pad::RightShoulder, Pad::DpadUp, Pad::DpadDown,       Pad::DpadLeft,        Pad::DpadRight};
constexpr Pad kPadAxes[] = {Pad::LeftX, Pad::LeftY, Pad::RightX, Pad::RightY, Pad::LeftTrigger, Pad::RightTrigger};

Key KeyOf(SDL_Scancode code) {
  // From A to Space the engine's keys run in SDL's order, so an offset is enough: two past
  // SDL_SCANCODE_A is two past Key::A. The assertion compares only the ends, so the keys in
  // between must be kept in order by hand.
  static_assert(static_cast<int>(Key::Space) - static_cast<int>(Key::A) == SDL_SCANCODE_SPACE - SDL_SCANCODE_A);
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_SPACE) {
    return static_cast<Key>(static_cast<int>(Key::A) + code - SDL_SCANCODE_A);
  }
  const auto found = std::ranges::find(kOtherKeys, code, &std::pair<SDL_Scancode, Key>::first);
  return found == std::end(kOtherKeys) ? Key::None : found->second;
}

// Rescales the travel between dead zone and rim to 0..1 and puts the sign back: 0.5 gives (0.5 -
// 0.12) / 0.81, about 0.47. SDL's stick y grows downwards, hence the negative divisor. The caller
// must have checked the axis number.
PadEvent AxisEvent(const SDL_ControllerAxisEvent& event) {
  const Pad axis = kPadAxes[event.axis];
  const float raw = event.value / (axis == Pad::LeftY || axis == Pad::RightY ? -32767.0f : 32767.0f);
  return {axis, std::copysign(Clamp01((std::abs(raw) - kDeadZone) / (kFullTravel - kDeadZone)), raw)};
}

TouchPhase PhaseOf(Uint32 type) {
  return type == SDL_FINGERDOWN ? TouchPhase::Began : type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
}

}  // namespace

EventPump::EventPump(const Window& window) : _window(window) { SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); }

EventPump::~EventPump() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

void EventPump::Pump() {
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
  App().display.size = _window.Size();
}

// With no place to put the event, SDL leaves it queued for the next Pump.
void EventPump::WaitForEvent(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

// In a window of 1280 by 720, shares of 0.25 and 0.25 from the top left give the pixel (320, 540),
// counted from the bottom.
Vec2 EventPump::PixelAt(float shareX, float shareFromTop) const {
  return Vec2(shareX, 1 - shareFromTop) * Vec2(_window.Size());
}

void EventPump::Translate(const SDL_Event& event) {
  InputState& input = Input();
  const auto moveMouse = [&](int x, int y) {
    const Vec2 share = Vec2(x, y) / Vec2(_window.SizeInPoints());
    input.Push(MouseMoveEvent{PixelAt(share.x, share.y)});
  };

  switch (event.type) {
    case SDL_QUIT: App().Quit(); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) App().SetPaused(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) App().SetPaused(false);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Repeats are dropped, so a held key counts as pressed once.
      if (!event.key.repeat) input.Push(KeyEvent{KeyOf(event.key.keysym.scancode), event.type == SDL_KEYDOWN});
      break;
    case SDL_MOUSEMOTION: moveMouse(event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (const int button = event.button.button; button >= SDL_BUTTON_LEFT && button <= SDL_BUTTON_RIGHT) {
        constexpr MouseButton kButtons[] = {MouseButton::Left, MouseButton::Middle, MouseButton::Right};
        // The position goes first, so that the click is taken where it happened.
        moveMouse(event.button.x, event.button.y);
        input.Push(MouseButtonEvent{kButtons[button - SDL_BUTTON_LEFT], event.type == SDL_MOUSEBUTTONDOWN});
      }
      break;
    case SDL_MOUSEWHEEL: input.Push(MouseWheelEvent{event.wheel.preciseY}); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // Finger ids have 64 bits; the low 31 make an int that is not negative.
      input.Push(TouchEvent{static_cast<int>(event.tfinger.fingerId & 0x7FFFFFFF), PhaseOf(event.type),
                            PixelAt(event.tfinger.x, event.tfinger.y)});
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // SDL also announces pads that were plugged in before the start. Here the number is a device
      // index, on removal an instance id.
      if (SDL_GameControllerOpen(event.cdevice.which)) input.Push(PadConnectionEvent{++_gamepads > 0});
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (SDL_GameController* gamepad = SDL_GameControllerFromInstanceID(event.cdevice.which)) {
        SDL_GameControllerClose(gamepad);
        // Always a disconnection first, which lets go of whatever that pad held.
        input.Push(PadConnectionEvent{false});
        // With a second pad still open, this connects again at once.
        input.Push(PadConnectionEvent{--_gamepads > 0});
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (event.cbutton.button < std::size(kPadButtons) && kPadButtons[event.cbutton.button]) {
        input.Push(PadEvent{*kPadButtons[event.cbutton.button], event.type == SDL_CONTROLLERBUTTONDOWN ? 1.0f : 0.0f});
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis < std::size(kPadAxes)) input.Push(AxisEvent(event.caxis));
      break;
  }
}

}  // namespace hn
