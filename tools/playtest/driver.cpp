/*
 * Steps one Application at a time by hand and feeds it made-up input. StartRun builds the
 * application and EndRun tears it down, while the faults, the date and the gamepad carry over to
 * the next run. The game sees pushed events when Frames steps it; waiting and gestures all come
 * down to Frames, which throws when there is no run. Named gestures go through Reach, which finds
 * the pixel and scrolls if it must.
 */
#include "playtest/driver.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>
#include <stdexcept>

#include "engine/ui/localization.h"
#include "player/player_data_manager.h"
#include "playtest/screen.h"

namespace hn {

namespace {

/// The culture of a device set to each language, in the order of kLanguages.
constexpr std::array<const char*, kLanguages.size()> kDeviceCultures{
    "en_US", "pl_PL", "fr_FR", "de_DE", "pt_BR", "ru_RU", "nl_NL", "it_IT", "es_ES",
    "ro_RO", "hu_HU", "ja_JP", "zh_CN", "cs_CZ", "tr_TR", "id_ID", "uk_UA"};

}  // namespace

std::optional<CalendarTime> ParseDate(const std::string& text) {
  // The -1 lets mktime work out whether summer time holds on that day. strptime stops after what
  // fits the format, so the text must also be used up to its end: "2026-09-15T10:00Z" is refused.
  std::tm fields{.tm_isdst = -1};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M", &fields);
  if (!end || *end) return std::nullopt;
  return std::chrono::system_clock::from_time_t(std::mktime(&fields));
}

// The culture is read from _options, not from the moved parameter, which works because _options is
// declared first. An index outside the list throws here; no language at all means entry 0,
// "en_US".
Driver::Driver(DriverOptions options)
    : _options(std::move(options)), _culture(kDeviceCultures.at(_options.language.value_or(0))) {
  if (_options.dataDir.empty()) _options.dataDir = _temporary.Path() / "data";
}

Driver::~Driver() { Quit(); }

void Driver::StartRun() {
  Quit();
  _app = std::make_unique<Application>(RunOptions{.dataDir = _options.dataDir,
                                                  .seed = _options.seed,
                                                  .startDate = _options.date,
                                                  .culture = _culture,
                                                  .display = {.size = _options.window},
                                                  .developer = _options.developer});
  SetUpGame(*_app, _options.cloudDir);
  if (_gamepadConnected) Input().Push(PadConnectionEvent{true});
}

// Everything worth keeping is read before the application goes. Faults() already includes those of
// earlier runs, so the assignment neither loses nor doubles any, and the next run starts at the
// date that this one reached.
void Driver::EndRun() {
  _faults = Faults();
  _options.date = _app->Calendar();
  _held.clear();
  _renderer.reset();
  _app.reset();
}

void Driver::Quit() {
  if (!_app) return;
  _app->Quit();
  EndRun();
}

void Driver::PrepareSave(const std::function<void()>& edit) {
  StartRun();
  Player();
  if (edit) edit();
  Quit();
}

void Driver::Launch() {
  LaunchInto(kStartScene);
  WaitUntil([] { return Scenes().ActiveName() != kStartScene; });
  Frames();
}

void Driver::LaunchInto(const std::string& scene, const std::function<void()>& chooseLevel) {
  StartRun();
  // Taken out of the options, so only the first launch writes it; later ones keep whatever
  // language the save has by then.
  if (const auto language = std::exchange(_options.language, std::nullopt)) {
    Player().settings.ChangePlayerSettings(SETTING_LANGUAGE, *language);
  }
  // Levels expect the language that the menu would have applied.
  if (scene != kStartScene) {
    App().Get<Localization>().SetLanguage(Player().settings.GetPlayerSettings(SETTING_LANGUAGE));
  }
  launched();
  if (chooseLevel) chooseLevel();
  Scenes().Load(scene);
  Frames(2);
}

std::vector<std::string> Driver::Faults() const {
  std::vector<std::string> all = _faults;
  if (_app) all.insert(all.end(), _app->Faults().begin(), _app->Faults().end());
  return all;
}

void Driver::Frames(int count) {
  if (!_app) throw std::logic_error("the game has not been launched");
  for (int i = 0; i < count; ++i) {
    _app->Step(kFrame);
    stepped();
  }
}

void Driver::Wait(float seconds) { Frames(std::max(1, static_cast<int>(std::lround(seconds / kFrame)))); }

bool Driver::WaitUntil(const std::function<bool()>& condition, float timeout) {
  // The condition is tested before any frame, so one that already holds costs no time, and once
  // more after the last frame before giving up.
  for (float waited = 0; !condition(); waited += kFrame) {
    if (waited >= timeout) return false;
    Frames();
  }
  return true;
}

bool Driver::WaitForScene(std::string_view name, float timeout) {
  if (!WaitUntil([&] { return Scenes().ActiveName() == name; }, timeout)) return false;
  Frames();
  return true;
}

Vec2 Driver::Reach(std::string_view name) {
  constexpr int kMostSwipes = 40;
  for (int swipes = 0; swipes < kMostSwipes; ++swipes) {
    // Looked up anew after each swipe, since the swipe has moved it. A name that is gone and one
    // still out of reach after 40 swipes fail alike.
    const std::optional<TouchTarget> target = FindTouchTarget(name);
    if (!target) break;
    if (!target->scrollFrom) return target->centre;
    Drag(*target->scrollFrom, target->scrollTo);
    Wait(0.8f);
  }
  throw std::runtime_error(fmt::format("\"{}\" is not on the screen in scene \"{}\"", name, Scenes().ActiveName()));
}

void Driver::Tap(std::string_view name) { TapAt(Reach(name)); }

void Driver::TapAt(Vec2 pixel) {
  const int finger = _nextFinger++;
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    Input().Push(TouchEvent{finger, phase, pixel});
    Frames(2);
  }
}

void Driver::Hold(std::string_view name) {
  if (_held.contains(name)) return;
  // The right side is evaluated first, so if Reach throws, no finger is left marked as held. The
  // finger's number is taken before Reach, whose swipes use later ones.
  Input().Push(_held[std::string(name)] = {_nextFinger++, TouchPhase::Began, Reach(name)});
  Frames();
}

void Driver::Release(std::string_view name) {
  const auto held = _held.find(name);
  if (held == _held.end()) throw std::runtime_error(fmt::format("\"{}\" is not held", name));
  Input().Push(TouchEvent{held->second.id, TouchPhase::Ended, held->second.position});
  _held.erase(held);
  Frames();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  const int finger = _nextFinger++;
  const int steps = std::max(1, static_cast<int>(seconds / kFrame));
  // The default 0.3 seconds makes 18 steps, and 0 to 18 gives 19 frames with the finger down.
  // SmoothStep slows it towards the end, so it hardly moves when it lifts.
  for (int step = 0; step <= steps; ++step) {
    const float progress = SmoothStep(static_cast<float>(step) / steps);
    Input().Push(TouchEvent{finger, step == 0 ? TouchPhase::Began : TouchPhase::Moved, Lerp(from, to, progress)});
    Frames();
  }
  Input().Push(TouchEvent{finger, TouchPhase::Ended, to});
  Frames();
}

void Driver::Press(Key key, float seconds) {
  SetKey(key, true);
  Wait(seconds);
  SetKey(key, false);
  Frames();
}

void Driver::ConnectGamepad(bool connected) {
  _gamepadConnected = connected;
  if (_app) Input().Push(PadConnectionEvent{connected});
}

void Driver::SetPad(Pad control, float value) {
  if (!_gamepadConnected) ConnectGamepad();
  Input().Push(PadEvent{control, value});
}

void Driver::Press(Pad button, float seconds) {
  SetPad(button, 1);
  Wait(seconds);
  SetPad(button, 0);
  Frames();
}

void Driver::Resize(IVec2 window) {
  _options.window = window;
  _renderer.reset();
  _window.reset();
  if (!_app) return;
  _app->display.size = window;
  Frames();
}

Renderer& Driver::Draw() {
  // The window lasts across runs, while EndRun drops the renderer, so either may need making here,
  // the window first.
  if (!_window) _window = std::make_unique<Window>(WindowOptions{.size = _options.window, .offscreen = true});
  if (!_renderer) _renderer = std::make_unique<Renderer>();
  _renderer->DrawFrame(_options.window.x, _options.window.y);
  return *_renderer;
}

void Driver::Shot(const std::filesystem::path& file) {
  if (!Draw().ReadFrame().SavePng(file)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace hn
