/*
 * Brings a component's callbacks in line with its enabled flag and its object's activity, and
 * passes its routines and delayed calls to the run's scheduler.
 */
#include "engine/scene/component.h"

#include "engine/scene/application.h"
#include "engine/scene/scheduler.h"

namespace hn {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Refresh();
}

void Component::Refresh() {
  if (_underConstruction) return;
  if (!_created && !_destroyed && _owner->IsActiveInHierarchy()) {
    // Set before the callback, so a Refresh from inside OnCreate cannot send it twice.
    _created = true;
    App().Guard([this] { OnCreate(); });
  }
  // Worked out after OnCreate, which may have disabled the component or hidden its object.
  const bool shouldRun = _created && !_destroyed && _enabled && _owner->IsActiveInHierarchy();
  if (shouldRun == _running) return;
  _running = shouldRun;
  if (_running && !_started) Scenes()._awaitingFirstFrame.emplace_back(this);
  App().Guard([this] { _running ? OnEnable() : OnDisable(); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
  _usedRoutines = true;
  return App().Get<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopRoutines() {
  // The flag spares components that never started a routine the call to the scheduler.
  if (_usedRoutines) App().Get<Scheduler>().StopRoutines(*this);
}

void Component::CallLater(std::string_view name, float seconds, std::function<void()> call) {
  App().Get<Scheduler>().CallLater(*this, name, seconds, std::move(call));
}

void Component::CancelCall(std::string_view name) { App().Get<Scheduler>().CancelCalls(*this, name); }

void Component::CancelCalls() { CancelCall({}); }

bool Component::IsCallPending(std::string_view name) const { return App().Get<Scheduler>().IsCallPending(*this, name); }

}  // namespace hn
