/*
 * Runs coroutines and delayed calls on behalf of components. Awaiting a wait stores it, with the
 * suspended frame, in the shared RunningRoutine, which the later passes test and resume; awaiting
 * another routine hands the same record down to it. Stopping only sets a flag, since the routine
 * may be executing at that moment, and Sweep frees its frame later.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/application.h"

namespace hn {

struct RunningRoutine {
  Routine routine;
  Handle<Component> owner;
  // The frame to resume: that of the deepest awaited routine, while `routine` owns the outermost.
  std::coroutine_handle<> innermost;
  Wait wait;
  double due = 0;
  std::int64_t frame = 0;
  bool over = false;
};

namespace {

// Frame times are floats, so six tenths of a second must not miss 0.6 by a rounding error.
constexpr double kTimeSlack = 1e-5;

bool WaitIsOver(const RunningRoutine& routine) {
  if (routine.frame == Time().frame) return false;
  switch (routine.wait.kind) {
    case Wait::Kind::NextFrame: return true;
    case Wait::Kind::EndOfFrame: return false;
    case Wait::Kind::GameTime: return Time().now + kTimeSlack >= routine.due;
    case Wait::Kind::RealTime: return Time().realNow + kTimeSlack >= routine.due;
    case Wait::Kind::Condition: return routine.wait.condition();
  }
  return false;
}

}  // namespace

Routine::promise_type::Suspend Routine::promise_type::await_transform(const Wait& wait) {
  if (wait.kind == Wait::Kind::Condition && wait.condition()) return {{}, true};
  running->innermost = Frame::from_promise(*this);
  running->wait = wait;
  // Seconds(0.5) at game time 10 gives 10.5, and with the slack a frame at 10.499995 already
  // reaches it.
  running->due = wait.seconds + (wait.kind == Wait::Kind::RealTime ? Time().realNow : Time().now);
  running->frame = Time().frame;
  return {{}, false};
}

bool RoutineHandle::IsRunning() const {
  const auto routine = _routine.lock();
  return routine && !routine->over;
}

void RoutineHandle::Stop() {
  if (const auto routine = _routine.lock()) routine->over = true;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  // Taken before the move below, which leaves `routine` without a frame.
  const Routine::Frame frame = routine._frame;
  const auto running = std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), owner, frame});
  frame.promise().running = running.get();
  // Listed before its first run, so that StopRoutines finds it when called from its own body.
  _routines.push_back(running);
  App().Guard([&] { Resume(*running); });
  return RoutineHandle(running);
}

void Scheduler::Resume(RunningRoutine& running) {
  // An inner routine that ends passes control to its caller within this call, so one resume may
  // run through several frames before the next wait.
  running.innermost.resume();
  const Routine::Frame outermost = running.routine._frame;
  running.over |= outermost.done();
  // A failure of an inner routine was rethrown into its caller by Call; this one got out of the
  // outermost.
  if (outermost.promise().failure) std::rethrow_exception(outermost.promise().failure);
}

void Scheduler::StopRoutines(const Component& owner) {
  for (const auto& routine : _routines) routine->over |= routine->owner.Get() == &owner;
}

void Scheduler::CallLater(Component& owner, std::string_view name, float seconds, std::function<void()> call) {
  const double due = Time().now + seconds;
  // Equal times keep the order of adding: into 3, 5, 8 a new 5 goes behind the old one.
  _calls.insert(std::ranges::upper_bound(_calls, due, {}, &DelayedCall::due),
                {owner, std::string(name), due, Time().frame, std::move(call)});
}

void Scheduler::CancelCalls(const Component& owner, std::string_view name) {
  std::erase_if(_calls,
                [&](const auto& call) { return call.owner.Get() == &owner && (name.empty() || call.name == name); });
}

bool Scheduler::IsCallPending(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(_calls, [&](const auto& call) { return call.owner.Get() == &owner && call.name == name; });
}

void Scheduler::ResumeWhere(bool (*isDue)(const RunningRoutine&)) {
  // With the count fixed, routines started during the pass are not resumed in it. Indexing copes
  // with the reallocation that adding them may cause.
  for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
    RunningRoutine& routine = *_routines[i];
    if (routine.over || !routine.owner) continue;
    routine.over |= !App().Guard([&] {
      if (isDue(routine)) Resume(routine);
    });
  }
}

void Scheduler::RunDue() {
  ResumeWhere(WaitIsOver);

  // One at a time, since a call may cancel or add others.
  const auto isDue = [](const auto& call) { return call.due <= Time().now + kTimeSlack && call.frame != Time().frame; };
  for (auto next = std::ranges::find_if(_calls, isDue); next != _calls.end();
       next = std::ranges::find_if(_calls, isDue)) {
    const DelayedCall due = std::move(*next);
    // Removed before it runs, so the call may change the list. The frame test in isDue keeps a
    // call that adds itself again with zero seconds from running twice in a frame.
    _calls.erase(next);
    if (due.owner) App().Guard(due.call);
  }
}

void Scheduler::RunEndOfFrame() {
  ResumeWhere([](const RunningRoutine& routine) { return routine.wait.kind == Wait::Kind::EndOfFrame; });
}

void Scheduler::Sweep() {
  std::erase_if(_routines, [](const auto& routine) { return routine->over || !routine->owner; });
  std::erase_if(_calls, [](const auto& call) { return !call.owner; });
}

}  // namespace hn
