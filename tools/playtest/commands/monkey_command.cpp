/*
 * Plays the game at random and reports what it threw and where a player would be stuck. Run shares
 * the minutes among parallel runs, each a Monkey with its own seed and prepared save. A Monkey
 * does one random deed, then Watch looks at the screen, until its time is up. Time here is counted
 * in driver frames, not by the wall clock. The choices come from one generator, so adding or
 * reordering a draw changes what a seed plays.
 */
#include <fmt/format.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/random.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui_system.h"
#include "playtest/command.h"
#include "playtest/parallel.h"
#include "playtest/prepared_saves.h"

namespace hn {
namespace {

// Seconds.
constexpr double kLongestWithoutControls = 30;
constexpr double kLongestInOnePopup = 180;

// W stands here three times among 16 entries and is therefore picked three times as often as any
// other key.
constexpr std::array kKeys{Key::W, Key::W,  Key::W,    Key::S,    Key::A,     Key::D,     Key::Q,     Key::E,
                           Key::C, Key::Up, Key::Down, Key::Left, Key::Right, Key::Enter, Key::Space, Key::Escape};
constexpr std::array<IVec2, 4> kWindows{{{640, 360}, {480, 360}, {840, 360}, {360, 640}}};

/// Plays at random, and watches for what would trap a player.
class Monkey {
public:
  Monkey(const DriverOptions& options, std::string_view save) : _driver(options), _random(options.seed) {
    // Subscribed before the save is prepared and the game launched, so frames stepped there count
    // too.
    _driver.stepped.Subscribe([this] { ++_frames; });
    PrepareNamedSave(_driver, save);
    _driver.Launch();
  }

  nlohmann::json Play(double seconds) {
    while (Now() < seconds) {
      // A deed may have made the game quit; it is then started again in place of a deed.
      App().IsQuitting() ? _driver.Launch() : Act();
      Watch();
    }
    // Quits before the faults are gathered, so those thrown on the way out are included.
    _driver.Quit();
    for (const std::string& fault : _driver.Faults()) _faults.insert(fault);
    return {{"frames", _frames}, {"screens", _screens}, {"faults", _faults}};
  }

private:
  double Now() const { return static_cast<double>(_frames) * Driver::kFrame; }
  int Below(size_t count) { return _random.Range(0, static_cast<int>(count)); }
  // The braces fix the order of the two draws, x before y, which a seed's replay depends on.
  Vec2 AnyPixel() { return Vec2{_random.Value(), _random.Value()} * Vec2(App().display.size); }

  Vec2 AnyControl() {
    const std::vector<Control*> controls = TappableControls();
    return controls.empty() ? AnyPixel() : PlacementOf(_random.Pick(controls)->Owner())->VisibleBounds().Centre();
  }

  void Act() {
    // Weights, not percentages: they add up to 996, so a tap on a control comes about two times in
    // five.
    const std::pair<int, std::function<void()>> deeds[] = {
        {400, [&] { _driver.TapAt(AnyControl()); }},
        {40, [&] { _driver.TapAt(AnyPixel()); }},
        {50, [&] { ToggleFinger(); }},
        {50, [&] { Drag(); }},
        {160, [&] { PressKey(); }},
        {120, [&] { MovePad(); }},
        {150, [&] { _driver.Wait(_random.Value()); }},
        {8, [&] { _driver.ConnectGamepad(false); }},
        {8, [&] { PauseAWhile(); }},
        {6, [&] { _driver.Draw(); }},
        {2, [&] { _driver.Resize(_random.Pick(kWindows)); }},
        {2, [&] { Relaunch(); }},
    };
    int total = 0;
    for (const auto& [weight, deed] : deeds) total += weight;
    int draw = Below(total);
    for (const auto& [weight, deed] : deeds) {
      // A draw of 450 loses 400, then 40, then 50, falls below zero there and toggles the finger.
      if ((draw -= weight) < 0) return deed();
    }
  }

  /// A second finger, which stays down while other things happen.
  void ToggleFinger() {
    // The finger is lifted where it was put down, and a new one lands on a control.
    _finger = _finger.phase == TouchPhase::Began ? TouchEvent{_finger.id, TouchPhase::Ended, _finger.position}
                                                 : TouchEvent{_finger.id, TouchPhase::Began, AnyControl()};
    Input().Push(_finger);
    _driver.Frames();
  }

  void Drag() {
    // Drawn in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed.
    const Vec2 from = AnyControl();
    _driver.Drag(from, AnyPixel());
  }

  void PressKey() {
    const Key key = _random.Pick(kKeys);
    // W may be held eight times as long as the others, so that the truck gets somewhere.
    _driver.Press(key, key == Key::W ? 4 * _random.Value() : _random.Value() / 2);
  }

  void MovePad() {
    const auto control = static_cast<Pad>(Below(static_cast<size_t>(Pad::Count)));
    // Relies on Pad listing its axes from LeftX on: those get a value from -1 to 1, the buttons
    // before them a full press.
    _driver.SetPad(control, control >= Pad::LeftX ? 2 * _random.Value() - 1 : 1);
    _driver.Wait(_random.Value() / 2);
    _driver.SetPad(control, 0);
  }

  void PauseAWhile() {
    App().SetPaused(true);
    _driver.Frames(2);
    App().SetPaused(false);
  }

  void Relaunch() {
    // The new game knows nothing of the old finger, so it is only marked as lifted and the next
    // toggle puts it down afresh.
    _finger.phase = TouchPhase::Ended;
    _driver.Launch();
  }

  void Watch() {
    const std::vector<PlacedWidget> widgets = Ui().PlaceAll();
    const std::span<const PlacedWidget> front = Reachable(widgets);
    const bool modal = !front.empty() && front.front().widget->IsModal();
    const std::string screen = modal ? front.front().widget->Owner().Name() : "scene " + Scenes().ActiveName();
    _screens.insert(screen);
    // The exchange runs first and so always stores the new name. The clock restarts on a change of
    // screen and outside pop-ups, so it measures one pop-up staying open.
    if (std::exchange(_screen, screen) != screen || !modal) _screenSince = Now();
    if (!TappableControls().empty()) _controlsSeenAt = Now();
    if (Now() - _controlsSeenAt > kLongestWithoutControls || Now() - _screenSince > kLongestInOnePopup) {
      _faults.insert(fmt::format("{} in scene \"{}\" cannot be left", screen, Scenes().ActiveName()));
      // Both clocks restart, or the same trap would be reported again right after the relaunch.
      _screenSince = _controlsSeenAt = Now();
      Relaunch();
    }
  }

  Driver _driver;
  Random _random;
  TouchEvent _finger{1'000'000, TouchPhase::Ended, Vec2(0)};
  std::int64_t _frames = 0;
  std::string _screen;
  double _screenSince = 0;
  double _controlsSeenAt = 0;
  std::set<std::string> _screens;
  std::set<std::string> _faults;
};

bool Run(const CommandArguments& arguments) {
  const int runs = std::max(1, static_cast<int>(arguments.Number("--runs", kPreparedSaves.size())));
  // 10 minutes over 5 runs are 120 seconds each.
  const double seconds = arguments.Number("--minutes", 10) * 60.0 / runs;
  // A run follows from its seed alone, so one that fails can be played again by itself.
  const auto answers = RunInParallel(runs, [&](int run) {
    DriverOptions options = arguments.driver;
    options.seed += run;
    options.window = kWindows.front();
    if (runs > 1) options.dataDir.clear();
    // The save follows from the seed, not from the run's number: with 4 saves, seed 9 gets save 1
    // both as run 0 from seed 9 and as run 2 from seed 7.
    return Monkey(options, kPreparedSaves[options.seed % kPreparedSaves.size()]).Play(seconds).dump();
  });

  std::int64_t frames = 0;
  std::set<std::string> screens;
  std::vector<std::string> faults;
  for (int run = 0; run < runs; ++run) {
    // A run without an answer yields an object with that one fault; its frames and screens fall
    // back to none.
    const auto result = nlohmann::json::parse(answers[run].value_or(R"({"faults": ["the game crashed"]})"));
    frames += result.value("frames", 0);
    screens.merge(result.value("screens", std::set<std::string>()));
    for (const auto& fault : result["faults"]) {
      // Names the seed the run really used, the given one plus its number.
      faults.push_back(fmt::format("seed {}: {}", arguments.driver.seed + run, fault.get<std::string>()));
    }
  }
  std::cout << nlohmann::ordered_json{{"frames", frames}, {"screens", screens}, {"faults", faults}} << '\n';
  return faults.empty();
}

}  // namespace

Command MonkeyCommand() {
  return {
      "monkey", "Plays at random for --minutes in all, shared among --runs seeds", "", {"--minutes", "--runs"}, Run};
}

}  // namespace hn
