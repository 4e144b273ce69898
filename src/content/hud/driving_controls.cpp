/*
 * Builds the controls for driving on screen: steering in the left slot, pedals and fork buttons in
 * the right one. Touches, keys and clicks are passed on to `DriverControls`, `ControlSchemes` and
 * `PauseScreen`; no driving is worked out here. The wheel, the arrows and the slider are all
 * built, and `ui.panel` gets handles to each so that it can show the one in use. `ui.hands` gets
 * the slots, the containers and the offsets that a layout for the other hand needs.
 */
#include "content/hud/screens.h"
#include "forklift/gestures/touch_relays.h"
#include "hud/debug/forward_button.h"
#include "hud/widgets/flash_object.h"
#include "hud/widgets/pedal_press_tween.h"
#include "hud/widgets/steering_slider.h"

namespace hn::hud {
namespace {

using namespace kit;

// The slots have no size of their own, so their content is placed around a point this far in from
// the side and `kSlotHeight` up from the bottom.
constexpr float kSlotInset = 250;
constexpr float kSlotHeight = 220;
constexpr float kForkStep = 138;  // Between the centres of neighbouring fork buttons.

/// Prepares the fade with which the tutorial brings a control in.
Node Fading(Node control) {
  control.Prepare<AlphaTween>("", 0.0f, 1.0f, 0.6f);
  return control;
}

/// Presses and releases one of the driver's controls.
Node Holding(Node control, UIManager& ui, void (DriverControls::*press)(), void (DriverControls::*release)()) {
  // Press and release are passed together, so a held control cannot be wired to start without also
  // being wired to stop.
  return control.OnHold(Call(ui.controls, press), Call(ui.controls, release));
}

Node AddWheel(Node steering) {
  Node wheel = Fading(Group(steering, "SteeringWheel").Size(390));
  Node rim = Image(wheel, "Rim", Art("steering_wheel")).Alpha(0.94f);
  // Only the rim is handed over for turning. The key hints hang on the parent, so they stay
  // upright and in place.
  wheel->Add<SteeringWheel>().rim = rim;
  wheel->Add<wheelTouch>();
  // The number given with the keys is the side they steer to: -1 is left, 1 is right. The slider
  // uses the same signs.
  wheel.NoFocus().HeldBy({Key::A, Key::Left}, -1).HeldBy({Key::D, Key::Right}, 1);
  KeyHint(wheel, "A").On(kBottomLeft, 30, 30);
  KeyHint(wheel, "D").On(kBottomRight, -30, 30);
  return wheel;
}

/// Held to either side of the middle, it holds that arrow down. Its ends blink to show which way it goes.
Node AddSlider(Node steering, UIManager& ui) {
  // A radius of 75 is half the height of 150, which rounds the ends fully. The thumb is a circle
  // in the same way: 124 wide with a radius of 62.
  Node strip = Fading(Glass(steering, "LeftRightSlider")).Size(440, 150).At(0, -20).Radius(75);
  strip.Border(kWhite.WithAlpha(0.55f), 4);
  auto& slider = strip->Add<SteeringSlider>();
  Node ends = Group(strip, "Ends");
  Icon(ends, "chevron-double-left", 76, kWhite.WithAlpha(0.8f)).At(kLeft, 18, 0);
  Icon(ends, "chevron-double-right", 76, kWhite.WithAlpha(0.8f)).At(kRight, -18, 0);
  auto& blink = strip->Add<FlashObject>();
  // Only the group of arrows blinks; the strip and the thumb stay steady because they are outside
  // it.
  blink._go = ends;
  blink._flashSpeed = 0.6f;
  Node thumb = Surface(strip, "Thumb", theme::kYellow, {.radius = 62}).Size(124);
  Icon(thumb, "drag-horizontal", 78, theme::kInk);
  slider.thumb = thumb;
  // Keeps a reference to `ui.controls`, so the `UIManager` has to outlive the slider.
  slider.onSide.Subscribe([&controls = ui.controls](int side) { controls.SteerToward(side); });
  // The hold tells when the strip is gripped and let go, while `onSide` tells which way to steer
  // in between. Both are needed to hold an arrow down and to let it up again.
  strip.OnHold(Call(ui.controls, &DriverControls::PressLeftRightSlider),
               Call(ui.controls, &DriverControls::ReleaseLeftRightSlider));
  strip.NoFocus().HeldBy({Key::A, Key::Left}, -1).HeldBy({Key::D, Key::Right}, 1);
  KeyHint(strip, "A").On(kBottomLeft, 40, 20);
  KeyHint(strip, "D").On(kBottomRight, -40, 20);
  // Starts hidden; the wheel and the arrows do not.
  return strip.Hidden();
}

void AddSteering(Node steering, UIManager& ui) {
  Node wheel = AddWheel(steering);
  // The scheme, the controls and the panel below must all refer to this same wheel, or one would
  // change a wheel that another does not know.
  ui.schemes.wheel = ui.controls.view.wheel = wheel;
  ui.panel.view._steeringWheelControls = {wheel};
  ui.panel.view.steeringSlider = AddSlider(steering, ui);

  // The arrows stand where the wheel does. Each is 200 wide and their centres are 224 apart, which
  // leaves a gap of 24.
  Node left = Fading(HudButton(steering, "Button_Left", "chevron-left", 200)).At(-112, -70);
  Node right = Fading(HudButton(steering, "Button_Right", "chevron-right", 200)).At(112, -70);
  KeyHint(Holding(left, ui, &DriverControls::PressLeft, &DriverControls::ReleaseLeft).HeldBy({Key::A, Key::Left}), "A");
  KeyHint(Holding(right, ui, &DriverControls::PressRight, &DriverControls::ReleaseRight).HeldBy({Key::D, Key::Right}),
          "D");
  ui.panel.view._arrowControls = {left, right};

  // Starts on the same spot as the steering choice button below. The two x values of -160 and 160
  // given to `ui.hands` are what can move it aside.
  Node lights = Fading(HudButton(steering, "Button_Lights", "lightbulb", theme::kTouch)).At(0, 270);
  KeyHint(lights.Bind(Key::B).OnClick(Call(ui.controls, &DriverControls::LightsToggle)), "B");
  ui.panel.view.groups[CTRL_LIGHTS] = {lights};
  ui.hands.lightsButton = lights;
  ui.hands.lightsButtonsX_RightHand = -160;
  ui.hands.lightsButtonsX_LeftHand = 160;

  Node choice = Fading(HudButton(steering, "Button_SteeringChoice", "tune", theme::kTouch)).At(0, 270);
  // `steeringChoice` is still unset when this is wired, as `AddSteeringChoice` runs later.
  // Capturing `ui` and looking the panel up at the click makes that order work.
  KeyHint(choice.Bind(Key::Q).OnClick([&ui] { ui.panel.ToggleGameobject(*ui.panel.view.steeringChoice); }), "Q");
  ui.panel.view.steeringChoiceButton = choice;
}

/// Stands in for the buttons for a few seconds; a choice lasts for the rest of the level.
void AddSteeringChoice(Node controls, UIManager& ui) {
  Node panel = Glass(controls, "SteeringChoice").Size(880, 290).At(kBottom, 0, 40).Radius(36).Hidden();
  panel.Prepare<ScaleTween>("", Vec3(0.8f), Vec3(1), 0.25f, Ease::OutBack);
  Text(panel, "Hud_SteerWith", theme::kStrong).FontSize(34).Size(760, 60).At(kTop, 0, -18);
  Node choices = Row(panel, "Choices", 24).At(kBottom, 0, 26);
  const struct {
    const char* name;
    const char* words;
    const char* icon;
    Key key;
    void (ControlSchemes::*choose)();
  } kinds[] = {
      {"Button_SteerWheel", "WheelLabel", "steering", Key::Digit1, &ControlSchemes::ToggleSteeringWheelOn},
      {"Button_SteerArrows", "ButtonsLabel", "code-tags", Key::Digit2, &ControlSchemes::ToggleSteeringWheelOff},
      {"Button_SteerSlider", "Hud_SliderLabel", "drag-horizontal", Key::Digit3, &ControlSchemes::SetSliderSteering}};
  // The table above pairs each button with its key and its method, so a further way to steer needs
  // one more row there.
  for (const auto& kind : kinds) {
    Node button = SecondaryButton(choices, kind.name, kind.words, kind.icon).Size(260, 150).ClickSound();
    // `choose` is copied because the table is local and gone by the time of a click; a reference
    // to `kind` would dangle.
    button.Bind(kind.key).OnClick([&ui, choose = kind.choose] {
      (ui.schemes.*choose)();
      // Comes after the scheme is set, so the panel gives way with the new choice already made.
      ui.panel.EndFlash();
    });
    KeyHint(button, std::string(NameOf(kind.key))).On(kTopLeft, 18, -18);
  }
  ui.panel.view.steeringChoice = panel;
}

/// The higher the finger, the faster the truck.
Node AddPedal(Node pedals, std::string name, const char* art, Vec2 size) {
  Node pedal = Fading(Group(pedals, std::move(name)).Size(size.x, size.y));
  Node face = Image(pedal, "Face", Art(art), Sprite::Fit::kStretch).Alpha(0.94f);
  // A child of the face, so it moves along when the pedal is pressed. The sprite fills from the
  // bottom up, as far as the slider is pushed.
  Node amount = Surface(face, "Amount", theme::kOrange.WithAlpha(0.5f), {.radius = 26}).Fill(15);
  amount.Get<Sprite>().fill = Sprite::Fill::kUpward;
  auto& slider = pedal->Add<Slider>();
  slider.vertical = true;
  // A key sets off at a crawl and opens up while it is held, so a short press edges the truck on.
  slider.keyStart = 0.25f;
  slider.keyRise = 0.6f;
  slider.filled = amount;
  pedal->Add<PedalPressTween>().face = face;
  return pedal.NoFocus();
}

void AddPedals(Node pedals, UIManager& ui) {
  // The pedals differ in height but stand on one line: -18 - 340 / 2 is -188, and -66 - 243 / 2 is
  // about -187.5.
  Node gas = AddPedal(pedals, "Pedal_Forward", "pedal_forward", {180, 340}).At(120, -18);
  Node brake = AddPedal(pedals, "Pedal_Reverse", "pedal_reverse", {198, 243}).At(-110, -66);
  // The hold says that the pedal is down; how far it is pressed comes from its slider, which the
  // controls get below. A pedal needs both.
  KeyHint(Holding(gas, ui, &DriverControls::PressForward, &DriverControls::ReleaseForward).HeldBy({Key::W, Key::Up}),
          "W");
  KeyHint(Holding(brake, ui, &DriverControls::PressBrake, &DriverControls::ReleaseBrake).HeldBy({Key::S, Key::Down}),
          "S");
  ui.controls.view._forwardButtonSlider = gas;
  ui.controls.view._reverseButtonSlider = brake;
  gas->Add<ForwardButton>();
  ui.hands.gasButton = gas;
  ui.hands.brakeButton = brake;
  ui.panel.view.groups[CTRL_DRIVE_DIR] = {brake, gas};
}

// `cell` counts steps from the middle of the group: {-1, 0.5} lands at (-138, 69). At the usual
// size of 116, neighbours are 22 apart.
Node ForkButton(Node parent, std::string name, const char* art, Key key, Vec2 cell, float size = 116) {
  Node button = Fading(HudButton(parent, std::move(name), "", size)).At(cell.x * kForkStep, cell.y * kForkStep);
  Image(button, "Icon", Art(art)).Size(size * 0.6f);
  KeyHint(button, std::string(NameOf(key))).On(kTopLeft, 14, -14);
  return button;
}

// The buttons stand as their keys do: U I O above J K L, with Y and H beside them for the reach truck.
void AddForkButtons(Node pedals, UIManager& ui) {
  using Controls = DriverControls;
  // A child of the pedals, so the fork buttons go along when the pedals change sides.
  Node forks = Group(pedals, "ForkButtons").Size(0).At(0, 308);
  const auto held = [&](Node parent, const char* name, const char* art, Key key, Vec2 cell, auto press, auto release,
                        float size = 116) {
    // For movements that last as long as the button is down.
    return Holding(ForkButton(parent, name, art, key, cell, size), ui, press, release).HeldBy({key});
  };
  const auto tapped = [&](const char* name, const char* art, Key key, Vec2 cell, auto toggle) {
    // For tilting, where one tap switches the movement and a release means nothing.
    return ForkButton(forks, name, art, key, cell).Bind(key).OnClick(Call(ui.controls, toggle));
  };

  auto& groups = ui.panel.view.groups;
  // A group of its own, because the hand layout places this pair apart from the other fork
  // buttons. At 138 the two are bigger than the rest, hence the 0.52: their centres are 143.5
  // apart, so they do not touch.
  Node upDown = Group(forks, "UpDownButtons");
  groups[CTRL_FORK_UPDOWN] = {
      held(upDown, "Button_ForksUp", "forks_up", Key::I, {0, 0.52f}, &Controls::PressUp, &Controls::ReleaseUp, 138),
      held(upDown, "Button_ForksDown", "forks_down", Key::K, {0, -0.52f}, &Controls::PressDown, &Controls::ReleaseDown,
           138)};
  Node angleButton = tapped("Button_TiltBack", "tilt_back", Key::U, {-1, 0.5f}, &Controls::ToggleRotation);
  groups[CTRL_FORK_ANGLE] = {
      angleButton, tapped("Button_TiltFront", "tilt_front", Key::O, {1, 0.5f}, &Controls::ToggleRotationFront)};
  groups[CTRL_FORKS_SIDESHIFT] = {held(forks, "Button_ForksLeft", "shift_left", Key::J, {-1, -0.5f},
                                       &Controls::PressForksLeft, &Controls::ReleaseForksLeft),
                                  held(forks, "Button_ForksRight", "shift_right", Key::L, {1, -0.5f},
                                       &Controls::PressForksRight, &Controls::ReleaseForksRight)};

  // Kept apart from the other buttons so that the panel can show it for a reach truck alone. It
  // gets no place here; `hands` below holds it.
  Node reach = Group(forks, "ReachButtons").Size(0);
  held(reach, "Button_ReachOut", "reach_out", Key::Y, {0, 0.5f}, &Controls::PressForksForward,
       &Controls::ReleaseForksForward);
  held(reach, "Button_ReachIn", "reach_in", Key::H, {0, -0.5f}, &Controls::PressForksBackward,
       &Controls::ReleaseForksBackward);
  ui.panel.view.reachTruckButtons = reach;

  HandLayout& hands = ui.hands;
  hands.forkButtonsContainer = forks;
  hands.forkButtonsX_RightHand = 20;
  hands.forkButtonsX_LeftHand = -20;
  hands.upDownButtonsContainer = upDown;
  hands.upDownButtonsY_LeftHand = 0;
  hands.reachTruckButtonsContainer = reach;
  hands.reachTruckButtonsY_LeftHand = 0;
  // 1.95 steps are about 269, so the near edge of a 116 wide button is at 211. The outer fork
  // buttons end at 138 + 58 = 196, which leaves 15 between them.
  hands.reachTruckButtonsX_RightHand = -1.95f * kForkStep;
  hands.reachTruckButtonsX_LeftHand = 1.95f * kForkStep;
}

Node AddGamepadLegend(Node parent, UIManager& ui) {
  Node legend = Row(parent, "GamepadLegend", 12).At(kBottom, 0, 24).Hidden();
  // The first entry spells out `std::pair`, and the type of the others is deduced from it.
  for (const auto& [control, key] : {std::pair{"LS", "Hud_Pad_Steer"},
                                     {"RT", "Hud_Pad_Drive"},
                                     {"LT", "Hud_Pad_Reverse"},
                                     {"RS", "Hud_Pad_Forks"},
                                     {"Y", "Hud_Pad_All"}}) {
    Node entry = Glass(legend, "Entry").Size(300, 68);
    PadIcon(entry, control, 50).At(kLeft, 10, 0);
    Text(entry, key, theme::kCaption).Fill(84, 4, 18, 4);
  }
  // Taken by position: the entry for "Y" must stay last, or another one would become the button
  // that opens the list of controls.
  Node all = legend->Child(legend->ChildCount() - 1);
  all.Named("Button_AllControls")
      .Bind("ButtonNorth")
      .OnClick(Call(ui.pause, &PauseScreen::ShowGamepadControlsIngame))
      .NoFocus();
  return legend;
}

}  // namespace

// The slots and their containers are made first, since the builders below fill them. Steering and
// pedals are containers inside the slots, so the sides can be exchanged by moving two nodes
// instead of every button.
void AddDrivingControls(Node hud, UIManager& ui) {
  Node root = Group(hud, "ForkliftControls").Hidden();
  Node buttons = Group(root, "OnScreenButtons");
  ui.panel.view._forkliftControls = root;
  ui.panel.view.OnScreenButtons = buttons;

  Node leftSlot = Group(buttons, "LeftSlot").Size(0).At(kBottomLeft, kSlotInset, kSlotHeight);
  Node rightSlot = Group(buttons, "RightSlot").Size(0).At(kBottomRight, -kSlotInset, kSlotHeight);
  Node steering = Group(leftSlot, "Steering");
  Node pedals = Group(rightSlot, "Pedals");
  ui.hands.leftSlot = leftSlot;
  ui.hands.rightSlot = rightSlot;
  ui.hands.steeringContainer = steering;
  ui.hands.pedalsContainer = pedals;

  AddSteering(steering, ui);
  AddPedals(pedals, ui);
  AddForkButtons(pedals, ui);
  ui.panel.view.AllGamepadIcons = {AddGamepadLegend(buttons, ui)};
  // Hangs on the root and not on the on-screen buttons, as it has to be visible while they are
  // hidden.
  AddSteeringChoice(root, ui);
}

}  // namespace hn::hud
