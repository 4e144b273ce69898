#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/system.h"

namespace hn {

inline constexpr float kFixedStep = 0.02f;

using CalendarTime = std::chrono::system_clock::time_point;

/// Seconds. The game clock is the real one times `scale`.
struct Clocks {
  float scale = 1;
  /// Game time of this frame; `kFixedStep` inside a fixed step.
  float delta = 0;
  float realDelta = 0;
  /// Since the run began.
  double now = 0;
  double realNow = 0;
  std::int64_t frame = 0;
};

struct Display {
  /// Pixels. Screen positions count from the bottom left, y up.
  IVec2 size{1280, 720};
  /// 0 when unknown.
  float dpi = 0;
  int targetFrameRate = 60;

  float Aspect() const { return static_cast<float>(size.x) / static_cast<float>(size.y); }
};

struct RunOptions {
  std::filesystem::path dataDir;
  std::uint64_t seed = 1;
  /// With a date the calendar starts there and follows the run's real clock; without, it is the system's.
  std::optional<CalendarTime> startDate;
  /// An ICU locale id such as "pl_PL"; empty for the device's.
  std::string culture;
  Display display;
  bool developer = false;
};

/// One run of the game. It owns the scenes, the clocks and everything that is static in spirit. The newest run of a
/// thread is its `App()`.
class Application {
public:
  explicit Application(RunOptions options);
  /// Destroys the scenes without quitting first, as if the process had been killed.
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  /// One frame that took `realSeconds`. `draw` runs before any scene change, so it never sees a scene that has not
  /// had its first frame. Once the run has quit it runs no more.
  void Step(float realSeconds, const std::function<void()>& draw = {});

  void SetPaused(bool paused);
  bool IsPaused() const { return _paused; }
  /// Tells the components and systems, once.
  void Quit();
  /// For game code: quits at the end of the frame.
  void RequestQuit() { _quitRequested = true; }
  bool IsQuitting() const { return _quitting; }
  /// Raised by whoever wants the window minimised; the window listens.
  Event<> minimiseRequested;

  /// Runs `call` early in the next frame, whatever the time scale.
  void Post(std::function<void()> call) { _posted.push_back(std::move(call)); }

  const RunOptions& Options() const { return _options; }
  const std::filesystem::path& DataDir() const { return _options.dataDir; }
  CalendarTime Calendar() const;

  /// The run's one `T`, made on first use. A `System` joins the frame.
  template <class T>
  T& Get() {
    T* existing = Find<T>();
    return existing ? *existing : Provide<T>(std::make_shared<T>());
  }

  /// Sets the run's `T`, usually an interface: `app.Provide<IAds>(std::make_unique<HouseAds>())`.
  template <class T>
  T& Provide(std::shared_ptr<std::type_identity_t<T>> instance) {
    System* system = nullptr;
    if constexpr (std::is_polymorphic_v<T>) system = dynamic_cast<System*>(instance.get());
    return *static_cast<T*>(Store(SlotOf<T>(), std::move(instance), system));
  }

  /// Null when nothing was provided.
  template <class T>
  T* Find() const {
    return SlotOf<T>() < _slots.size() ? static_cast<T*>(_slots[SlotOf<T>()]) : nullptr;
  }

  template <class T>
  T& Require() const {
    T* provided = Find<T>();
    if (!provided) ThrowNotProvided(typeid(T));
    return *provided;
  }

  /// Runs game code. An exception is logged and kept as a fault, gives false, and the game goes on.
  template <class Call>
  bool Guard(const Call& call) {
    try {
      call();
      return true;
    } catch (const std::exception& error) {
      ReportFault(error.what());
      return false;
    }
  }

  /// Each different fault once. Tests and the playtest tool fail on any.
  const std::vector<std::string>& Faults() const { return _faults; }

  Clocks time;
  Display display;
  Random random;
  SceneGraph scenes;

private:
  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NewSlot();
    return slot;
  }

  static std::size_t NewSlot();
  [[noreturn]] static void ThrowNotProvided(const std::type_info& type);
  void* Store(std::size_t slot, std::shared_ptr<void> instance, System* system);
  void ReportFault(const std::string& what);
  template <class... Args>
  void RunSystems(void (System::*turn)(Args...), Args... args);
  void RunFixedSteps();

  RunOptions _options;
  std::vector<void*> _slots;
  std::vector<std::shared_ptr<void>> _instances;  // oldest first
  std::vector<System*> _systems;
  std::vector<std::function<void()>> _posted;
  std::vector<std::string> _faults;
  double _unsteppedTime = 0;
  bool _paused = false;
  bool _quitRequested = false;
  bool _quitting = false;
};

Application& App();
inline Clocks& Time() { return App().time; }
inline SceneGraph& Scenes() { return App().scenes; }

}  // namespace hn
