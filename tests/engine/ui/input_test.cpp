/*
 * Sends touches and keys through the real input queue and checks what the controls make of them:
 * presses, clicks, scrolling, focus and slider values. Most tests read the fixture's log, where
 * "+" is a press, "-" a release and "!" a click, in the order they came. Reading the log clears
 * it, so each check covers only what happened since the one before. Positions count from the
 * screen's centre, and each event sent also runs a frame.
 */
#include "engine/input/input_action.h"
#include "engine/ui/inspection.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/slider.h"
#include "engine/ui/steering_wheel.h"
#include "ui_fixture.h"

namespace hn {
namespace {

using enum TouchPhase;

std::string Focused() { return Ui().focus.FocusedObject() ? Ui().focus.FocusedObject()->Name() : ""; }

TEST_F(UiTest, EachFingerWorksItsOwnControlAndClicksOnlyWhereItBegan) {
  AddButton(root, "a", {-400, 0});
  AddButton(root, "b", {400, 0});
  Finger(1, Began, {-400, 0});
  Finger(2, Began, {400, 0});
  // The button is already held by finger 2, so a third finger neither presses it again nor, when
  // cancelled, releases it.
  Finger(3, Began, {400, 0});
  Finger(3, Cancelled, {400, 0});
  EXPECT_EQ(Heard(), "+a+b");
  // Finger 1 lifts over "b" but began on "a", so "a" is released without a click. Finger 2 has
  // moved only 10 and is still on its own button.
  Finger(1, Ended, {400, 0});
  Finger(2, Ended, {410, 0});
  EXPECT_EQ(Heard(), "-a-b!b");
}

TEST_F(UiTest, AHeldControlIsReleasedWhenItIsHiddenOrCoveredOrTheGamePauses) {
  Object& button = AddButton(root, "a").Owner();
  button.Add<KeyHold>().keys = {Key::W};
  Object& modal = AddModal();
  const std::vector<std::function<void()>> interruptions{
      [&] { button.SetActive(false); }, [&] { modal.SetActive(true); }, [&] { App().SetPaused(true); }};
  for (const bool byKey : {false, true}) {
    for (const auto& interrupt : interruptions) {
      // Each round undoes all three interruptions, since the last one left its own in force.
      button.SetActive(true);
      modal.SetActive(false);
      App().SetPaused(false);
      byKey ? Send(KeyEvent{Key::W, true}) : Finger(0, Began, {0, 0});
      interrupt();
      run.Frames();
      EXPECT_EQ(Heard(), "+a-a");
      // The late release belongs to a hold that has already ended, so it must neither release nor
      // click again.
      byKey ? Send(KeyEvent{Key::W, false}) : Finger(0, Ended, {0, 0});
      EXPECT_EQ(Heard(), "");
    }
  }
}

TEST_F(UiTest, AModalPanelShutsOffTouchesAndKeysOnlyWhileItIsOnTheScreen) {
  AddButton(root, "back", {-400, 0}).Owner().Add<KeyBinding>().key = Key::Escape;
  Object& modal = AddModal();
  auto& binding = AddButton(modal, "close", {400, 0}).Owner().Add<KeyBinding>();
  binding.key = Key::Escape;
  Ui().keys.actions = std::make_shared<InputActionAsset>(R"({"maps": [], "controlSchemes": []})");
  // The asset holds no actions, so this name finds nothing, and the key itself must still work.
  binding.ActionName = "NoSuchAction";
  Tap({-400, 0});
  Press(Key::Escape);
  EXPECT_EQ(Heard(), "!close");
  // The panel is still active and modal, but far above the screen, so it blocks nothing and its
  // own button does not answer the key.
  modal.SetLocalPosition({0, 2000, 0});
  Press(Key::Escape);
  EXPECT_EQ(Heard(), "!back");
}

TEST_F(UiTest, AKeyClicksThroughTheButtonsOwnClickAsATapWould) {
  Object& button = AddButton(root, "a").Owner();
  button.Add<KeyBinding>().key = Key::Escape;
  Press(Key::Escape);
  button.Get<OnClickExecute>()->OnClickAction();
  EXPECT_EQ(Heard(), "!a!a");
  // The guard must lie in the click itself, because this call goes round both touch and key.
  button.Get<Button>()->interactable = false;
  button.Get<OnClickExecute>()->OnClickAction();
  EXPECT_EQ(Heard(), "");
}

TEST_F(UiTest, APressedButtonShrinksEvenWhilePausedAndIsNeverLeftSmall) {
  Object& button = AddButton(root, "a").Owner();
  auto& effect = button.Add<ButtonPressScale>();
  Time().scale = 0;
  const std::function<void()> waysToLetGo[] = {[&] { Finger(0, Ended, {0, 0}); }, [&] { button.SetActive(false); }};
  for (const auto& letGo : waysToLetGo) {
    button.SetActive(true);
    Finger(0, Began, {0, 0});
    run.Run(0.2f);
    // Losing the hover is not letting go: the finger is still down.
    effect.OnHover(false);
    run.Run(0.2f);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 0.96f) << "held, though the pointer has left it";
    letGo();
    run.Run(0.2f);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1);
    // Where the button was hidden, the finger has not been lifted yet; this ends that touch.
    Finger(0, Cancelled, {0, 0});
  }
}

TEST_F(UiTest, AButtonGivesWayByTheSameUnitsWhateverItsWidthButNeverTooFar) {
  // Giving way by 16 leaves 1 - 16 / 1600 = 0.99 of the wide button. The narrow one would go to
  // 0.84 and is held at 0.9.
  for (const auto& [width, pressed] : {std::pair(1600.f, 0.99f), {100.f, 0.9f}}) {
    Button& button = AddButton(root, "a");
    button.Owner().Get<Widget>()->size.x = width;
    button.Owner().Add<ButtonPressScale>().shrinkBy = 16;
    Finger(0, Began, {0, 0});
    // Only the frame of the touch itself has run, and at least half of the shrinking must already
    // show.
    EXPECT_LE(button.Owner().LocalScale().x, Lerp(1.f, pressed, 0.5f)) << "half way at once";
    run.Run(0.2f);
    EXPECT_FLOAT_EQ(button.Owner().LocalScale().x, pressed) << width;
    Finger(0, Ended, {0, 0});
    run.Run(0.2f);
    EXPECT_FLOAT_EQ(button.Owner().LocalScale().x, 1);
    button.Owner().Destroy();
    // Destruction takes effect at the end of a frame, so the old button is gone before the next is
    // made in the same place.
    run.Frames();
  }
}

TEST_F(UiTest, DraggingAListScrollsItWithoutClickingAndItCoastsToItsEnd) {
  ScrollView& list = AddList();
  // Buttons sit at 150, 50, -50 and -150 within the view; the fifth, at -250, lies below its edge
  // at -200.
  Tap({0, 150});
  Tap({0, -250});  // Cut off by the view.
  EXPECT_EQ(Heard(), "+0-0!0");
  Finger(0, Began, {0, -150});
  for (int y = -110; y <= 90; y += 40) Finger(0, Moved, {0, y});
  Finger(0, Ended, {0, 130});
  EXPECT_EQ(Heard(), "+3-3");
  // The content is 600 longer than the view, and the finger has moved it by less than half of
  // that. The speed left over must carry it the rest of the way.
  EXPECT_LT(list.DragAmount(), 0.6f);
  run.Run(2);
  // Fully scrolled, the last button takes the lowest visible place.
  EXPECT_NEAR(CentreOf(*root.Find("9")).y, -150, 0.5f);
}

TEST_F(UiTest, ACentringListComesToRestOnAChild) {
  ScrollView& list = AddList();
  auto& centring = root.Find("Items")->Add<CenterOnChild>();
  Finger(0, Began, {0, 0});
  Finger(0, Moved, {0, 230});
  // Holding still lets the speed die, so the list settles from where it lies and not from a fling.
  run.Run(0.5f);
  Finger(0, Ended, {0, 230});
  run.Run(2);
  // Moved up by 230, button "4" goes from -250 to -20, nearer the centre than "3" at 80.
  EXPECT_EQ(centring.Centered()->Name(), "4");
  EXPECT_NEAR(list.PositionInView(*centring.Centered()).y, 0, 0.5f);
}

TEST_F(UiTest, TheFocusRepeatsThroughAListScrollsAlongAndReturnsAfterAPopUp) {
  AddList();
  AddButton(root, "side", {500, 0});
  Object& modal = AddModal();
  AddButton(modal, "no", {-200, 0});
  AddButton(modal, "yes", {200, 0}).focusPriority = 1;
  modal.SetActive(false);

  Press(Key::Down);
  EXPECT_EQ(Focused(), "0") << "the first press only shows the ring";
  Send(KeyEvent{Key::Down, true});
  run.Run(0.3f);
  // The press itself moves the focus by one, and 0.3 seconds is too short for the key to repeat.
  EXPECT_EQ(Focused(), "1");
  run.Run(2);
  EXPECT_EQ(Focused(), "9");
  EXPECT_NEAR(CentreOf(*root.Find("9")).y, -150, 0.5f);
  Send(KeyEvent{Key::Down, false});

  modal.SetActive(true);
  run.Frames();
  Press(Key::Enter);
  // Enter clicks as it goes down, before the release, whereas a finger clicks after it. The focus
  // went to "yes" for its higher priority.
  EXPECT_EQ(Heard(), "+yes!yes-yes");
  modal.SetActive(false);
  run.Frames();
  EXPECT_EQ(Focused(), "9");
  Press(Key::Right);
  EXPECT_EQ(Ui().HoveredObject()->Name(), "side");
  // A touch on empty ground hides the ring.
  Tap({-800, 0});
  EXPECT_FALSE(Ui().focus.IsShown());
}

TEST_F(UiTest, DownLeadsThroughOneColumnOfSteppersAfterTheOther) {
  // This makes two columns, with 0 over 1 and 2 over 3. They are added row by row, so the order of
  // creation cannot give the expected path by chance.
  for (const int i : {0, 2, 1, 3}) Add(root, std::to_string(i), {i / 2 * 300, i % 2 * -120}).Owner().Add<Stepper>();
  AddButton(root, "back", {150, -300});
  std::string way;
  for (int i = 0; i < 5; ++i) {
    Press(Key::Down);
    way += Focused();
  }
  EXPECT_EQ(way, "0123back");
  EXPECT_TRUE(ControlsBeyondGamepad().empty());
}

TEST_F(UiTest, AButtonThatNoGamepadInputLeadsToIsFound) {
  AddButton(root, "fine");
  Button& lost = AddButton(root, "lost", {400, 0});
  EXPECT_TRUE(ControlsBeyondGamepad().empty());
  lost.focusable = false;
  EXPECT_EQ(ControlsBeyondGamepad(), std::vector<Control*>{&lost});
}

TEST_F(UiTest, AControlUnderAnotherControlOrAWindowIsFound) {
  constexpr std::array<std::string_view, 1> kWindows{"Window"};
  const auto covers = [&] {
    std::vector<std::string> found;
    for (const auto& [control, cover] : CoveredControls(kWindows)) {
      found.push_back(control->Owner().Name() + " under " + cover->Name());
    }
    return found;
  };
  AddButton(root, "apart", {-600, 0});
  Button& lower = AddButton(root, "lower");
  // It spans -160 to 40, clear of the "upper" button, which starts at 50 and overlaps only
  // "lower".
  AddButton(lower.Owner(), "inside").Owner().SetLocalPosition({-60, 0, 0});
  EXPECT_TRUE(covers().empty()) << "a button on a button is its part, not under it";

  AddButton(root, "upper", {150, 0});
  // A window is no control; it counts as a cover because its name is in the list.
  Object& window = Add(root, "Window", {-600, 40}, {100, 60}).Owner();
  EXPECT_EQ(covers(), (std::vector<std::string>{"apart under Window", "lower under upper"}));
  window.SetActive(false);
  AddModal();
  run.Frames();
  EXPECT_TRUE(covers().empty()) << "what a modal panel hides is not looked at";
}

TEST_F(UiTest, APedalFollowsTheFingerAndIsFlooredByItsKey) {
  auto& pedal = Add(root, "Pedal", Vec2(0), {100, 400}).Owner().Add<Slider>();
  pedal.vertical = true;
  pedal.Owner().Add<KeyHold>().keys = {Key::W};
  Finger(0, Began, {0, -100});
  // The finger has not moved since, yet its place must win over the value set here: 100 above the
  // bottom of 400 is 0.25.
  pedal.SetValue(0);
  run.Frames();
  EXPECT_FLOAT_EQ(pedal.Value(), 0.25f);
  Finger(0, Ended, {0, -100});
  Send(KeyEvent{Key::W, true});
  EXPECT_EQ(pedal.Value(), 1);
}

TEST_F(UiTest, APedalThatAKeyOpensUpRisesWhileTheKeyIsHeld) {
  auto& pedal = Add(root, "Pedal", Vec2(0), {100, 400}).Owner().Add<Slider>();
  pedal.Owner().Add<KeyHold>().keys = {Key::W};
  pedal.keyStart = 0.25f;
  pedal.keyRise = 0.5f;
  Send(KeyEvent{Key::W, true});
  EXPECT_NEAR(pedal.Value(), 0.25f, 0.02f);
  run.Run(0.5f);
  // The key starts the pedal at 0.25 and adds 0.5 a second, so half a second brings it to 0.5. The
  // tolerance allows for the frame in which the key went down.
  EXPECT_NEAR(pedal.Value(), 0.5f, 0.02f);
  run.Run(1);
  EXPECT_EQ(pedal.Value(), 1);
}

TEST_F(UiTest, TheWheelWindsPastHalfATurnStopsAtItsRangeAndSpringsBack) {
  auto& wheel = Add(root, "Wheel", Vec2(0), Vec2(400)).Owner().Add<SteeringWheel>();
  const auto quarterTurns = [&](std::initializer_list<Vec2> points) {
    // The finger goes round in quarter turns because a single leap from top to left could as well
    // be a turn the other way.
    for (const Vec2& point : points) Finger(0, Moved, point * 150.f);
  };
  Finger(0, Began, kTop * 150.f);
  quarterTurns({-kLeft, kBottom, kLeft});
  // Three quarters of a turn give 0.75, so the range is one full turn; the next two quarters go
  // past it and are cut off at 1.
  EXPECT_NEAR(wheel.Input(), 0.75f, 1e-4f);
  quarterTurns({kTop, -kLeft});
  EXPECT_EQ(wheel.Input(), 1);
  // With no speed the wheel stays where it was let go, so the return can be tested apart from the
  // release.
  wheel.springBackSpeed = 0;
  Finger(0, Ended, -kLeft * 150.f);
  run.Run(1);
  EXPECT_EQ(wheel.Input(), 1);
  wheel.springBackSpeed = 15;
  run.Run(1);
  EXPECT_EQ(wheel.Input(), 0);
}

}  // namespace
}  // namespace hn
