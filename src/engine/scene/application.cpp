/*
 * Advances one run of the game frame by frame and owns what lives as long as the run. Step sets
 * the clocks, then hands control in a fixed order to systems, posted calls, scenes and the
 * scheduler, leaving scene changes and quitting until after drawing. Services sit in slots
 * numbered by type, and those that are systems also take turns in the frame.
 */
#include "engine/scene/application.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scheduler.h"

namespace hn {
namespace {

// After a hitch the game slows down rather than stepping the physics to catch up.
constexpr float kLongestGameFrame = 0.1f;

thread_local std::vector<Application*> runs;

// Erasing first keeps a run listed once, so the single pop in the destructor removes it.
void MakeCurrent(Application* run) {
  std::erase(runs, run);
  runs.push_back(run);
}

}  // namespace

Application& App() {
  if (runs.empty()) throw std::logic_error("no application is running");
  return *runs.back();
}

Application::Application(RunOptions options)
    : display(options.display), random(options.seed), _options(std::move(options)) {
  MakeCurrent(this);
  Get<Scheduler>();
}

Application::~Application() {
  MakeCurrent(this);
  // Scenes go before the services, which their components may still ask for.
  scenes.Clear();
  _posted.clear();
  while (!_instances.empty()) {
    // Held until its slots are null, so Find cannot return an object whose destructor is running.
    const std::shared_ptr<void> last = std::move(_instances.back());
    _instances.pop_back();
    std::ranges::replace(_slots, last.get(), static_cast<void*>(nullptr));
  }
  runs.pop_back();
}

template <class... Args>
void Application::RunSystems(void (System::*turn)(Args...), Args... args) {
  // By index, since a turn may provide a new system and grow the list.
  for (std::size_t i = 0; i < _systems.size(); ++i) Guard([&] { (_systems[i]->*turn)(args...); });
}

void Application::Step(float realSeconds, const std::function<void()>& draw) {
  // The managers have let go by then, so a frame after the quit would find them gone.
  if (_quitting) return;
  MakeCurrent(this);
  ++time.frame;
  time.realDelta = realSeconds;
  time.realNow += realSeconds;
  // A 0.5 s hitch at scale 1 gives a delta of 0.1 s, while realNow advances by the full 0.5.
  time.delta = std::min(realSeconds, kLongestGameFrame) * time.scale;
  time.now += time.delta;

  RunSystems(&System::ReadInput);
  // Emptied before the loop, so a call posted by one of these waits for the next frame.
  for (const auto& call : std::exchange(_posted, {})) Guard(call);
  RunSystems(&System::DispatchEvents);
  scenes.RunFirstFrames();
  RunFixedSteps();
  scenes.RunUpdates();
  Scheduler& scheduler = Get<Scheduler>();
  scheduler.RunDue();
  RunSystems(&System::Animate);
  scenes.RunLateUpdates();
  scheduler.RunEndOfFrame();
  scheduler.Sweep();
  scenes.DestroyDoomed();
  RunSystems(&System::FinishFrame);
  if (draw) draw();
  scenes.ChangeScenes();
  if (_quitRequested) Quit();
}

void Application::RunFixedSteps() {
  // Code in a fixed step reads `time.delta`, so it holds the step length until restored below.
  // With nothing left over, a 0.05 s frame runs two steps, keeps 0.01 s and passes 0.5 to
  // AfterFixedSteps.
  const float frameDelta = std::exchange(time.delta, kFixedStep);
  for (_unsteppedTime += frameDelta; _unsteppedTime >= kFixedStep; _unsteppedTime -= kFixedStep) {
    RunSystems(&System::BeforeFixedStep);
    scenes.RunFixedSteps();
    RunSystems(&System::FixedStep);
  }
  time.delta = frameDelta;
  RunSystems(&System::AfterFixedSteps, static_cast<float>(_unsteppedTime / kFixedStep));
}

void Application::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) == paused) return;
  MakeCurrent(this);
  for (Component* component : scenes.FindComponents<Component>()) {
    if (component->IsRunning()) Guard([&] { component->OnApplicationPause(paused); });
  }
  RunSystems(&System::OnPause, paused);
}

void Application::Quit() {
  // Set before the callbacks, so a nested Quit returns at once.
  if (std::exchange(_quitting, true)) return;
  MakeCurrent(this);
  for (Component* component : scenes.FindComponents<Component>()) {
    if (component->IsRunning()) Guard([&] { component->OnApplicationQuit(); });
  }
  RunSystems(&System::OnQuit);
}

CalendarTime Application::Calendar() const {
  if (!_options.startDate) return std::chrono::system_clock::now();
  return *_options.startDate + std::chrono::round<CalendarTime::duration>(std::chrono::duration<double>(time.realNow));
}

std::size_t Application::NewSlot() {
  static std::atomic<std::size_t> count = 0;
  return count++;
}

void Application::ThrowNotProvided(const std::type_info& type) {
  throw std::logic_error("no " + TypeName(type) + " was provided");
}

void* Application::Store(std::size_t slot, std::shared_ptr<void> instance, System* system) {
  if (slot >= _slots.size()) _slots.resize(slot + 1);
  if (system && std::ranges::find(_systems, system) == _systems.end()) _systems.push_back(system);
  // Providing a type again redirects its slot, but the earlier instance stays owned until the run
  // ends.
  return _slots[slot] = _instances.emplace_back(std::move(instance)).get();
}

void Application::ReportFault(const std::string& what) {
  if (std::ranges::find(_faults, what) != _faults.end()) return;
  _faults.push_back(what);
  log::Error("Fault in scene \"{}\": {}", scenes.ActiveName(), what);
}

}  // namespace hn
