#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace hn {

/// Keeps the routines and delayed calls of a run. Game code reaches it through `Component`.
class Scheduler {
public:
  RoutineHandle Start(Component& owner, Routine routine);
  void StopRoutines(const Component& owner);

  void CallLater(Component& owner, std::string_view name, float seconds, std::function<void()> call);
  /// An empty name stands for all of the owner's calls.
  void CancelCalls(const Component& owner, std::string_view name);
  bool IsCallPending(const Component& owner, std::string_view name) const;

  void RunDue();
  void RunEndOfFrame();
  /// Frees the routines that have ended or were stopped.
  void Sweep();

private:
  struct DelayedCall {
    Handle<Component> owner;
    std::string name;
    double due;
    std::int64_t frame;
    std::function<void()> call;
  };

  static void Resume(RunningRoutine& routine);
  void ResumeWhere(bool (*isDue)(const RunningRoutine&));

  std::vector<std::shared_ptr<RunningRoutine>> _routines;
  std::vector<DelayedCall> _calls;  // soonest first
};

}  // namespace hn
