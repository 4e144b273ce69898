#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/game.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"

namespace hn {

/// A local date and time such as "2026-12-26T10:00".
std::optional<CalendarTime> ParseDate(const std::string& text);

struct DriverOptions {
  /// Empty for a temporary one.
  std::filesystem::path dataDir;
  std::filesystem::path cloudDir;
  std::uint64_t seed = 1;
  IVec2 window{1280, 720};
  /// An index into `kLanguages`, written to the save before the launch.
  std::optional<int> language;
  /// By default a day of no season, so that runs do not depend on when they are made.
  CalendarTime date = *ParseDate("2026-09-15T10:00");
  bool developer = false;
};

/// Plays the whole game with no one at the screen, as fast as the processor goes. It acts only as a player can. Time
/// passes only inside its calls, and nothing is drawn until a picture is asked for.
class Driver {
public:
  static constexpr float kFrame = 1 / 60.0f;

  explicit Driver(DriverOptions options = {});
  ~Driver();

  const DriverOptions& Options() const { return _options; }

  // Runs

  /// Between runs: loads or creates the save, lets `edit` change `Player()` and the preferences, and saves. The next
  /// launch is that of a returning player.
  void PrepareSave(const std::function<void()>& edit = {});
  /// Quits any run, starts the game and waits until it has left the start scene.
  void Launch();
  /// Goes straight to a scene. `chooseLevel` first leaves in `Player().run` what the menu would have.
  void LaunchInto(const std::string& scene, const std::function<void()>& chooseLevel = {});
  /// As closing the window does.
  void Quit();
  bool IsRunning() const { return _app != nullptr; }
  /// What game code has thrown in any run so far.
  std::vector<std::string> Faults() const;
  /// Raised for each run, before its first scene.
  Event<> launched;

  // Time

  void Frames(int count = 1);
  void Wait(float seconds);
  /// False when the time ran out.
  bool WaitUntil(const std::function<bool()>& condition, float timeout = 30);
  bool WaitForScene(std::string_view name, float timeout = 30);
  /// After every frame.
  Event<> stepped;

  // Fingers. A name is that of a visible object, or "Parent/Name". These throw when there is no such object.

  /// Scrolls to it first, if need be.
  void Tap(std::string_view name);
  void TapAt(Vec2 pixel);
  /// Each name has a finger of its own.
  void Hold(std::string_view name);
  void Release(std::string_view name);
  /// In pixels from the bottom left.
  void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);

  // Keys and gamepad. The setters take no time: the game sees the change in its next frame.

  void SetKey(Key key, bool down) { Input().Push(KeyEvent{key, down}); }
  void Press(Key key, float seconds = 0.05f);
  /// The gamepad stays plugged in across launches.
  void ConnectGamepad(bool connected = true);
  /// Plugs the gamepad in if need be.
  void SetPad(Pad control, float value);
  void Press(Pad button, float seconds = 0.05f);

  // The screen

  void Resize(IVec2 window);
  /// Draws the current frame.
  Renderer& Draw();
  /// Throws when the PNG cannot be written.
  void Shot(const std::filesystem::path& file);

private:
  void StartRun();
  void EndRun();
  Vec2 Reach(std::string_view name);

  TemporaryFolder _temporary;
  DriverOptions _options;
  /// That of a device set to the language asked for.
  std::string _culture;
  std::unique_ptr<Window> _window;
  std::unique_ptr<Application> _app;
  std::unique_ptr<Renderer> _renderer;
  std::map<std::string, TouchEvent, std::less<>> _held;
  std::vector<std::string> _faults;
  int _nextFinger = 0;
  bool _gamepadConnected = false;
};

}  // namespace hn
