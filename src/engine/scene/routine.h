#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace hn {

/// What a routine waits for. Only `EndOfFrame` can end in the frame in which it began.
struct Wait {
  enum class Kind { NextFrame, EndOfFrame, GameTime, RealTime, Condition };

  Kind kind = Kind::NextFrame;
  double seconds = 0;
  std::function<bool()> condition;
};

inline Wait NextFrame() { return {}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// On the game clock, which stands still while the time scale is 0.
inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
/// Does not wait at all when the condition already holds. Capture only references and pointers in a lambda written
/// inside the `co_await`: GCC 12 destroys such temporaries twice.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

struct RunningRoutine;

/// A function that continues on later frames. It does nothing until it is given to `Component::StartRoutine` or
/// awaited by another routine. Take parameters by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) noexcept {
        return frame.promise().caller ? frame.promise().caller : std::noop_coroutine();
      }
    };

    struct Suspend : std::suspend_always {
      bool ready;
      bool await_ready() const { return ready; }
    };

    struct Call : std::suspend_always {
      Frame callee;
      Frame await_suspend(Frame frame) {
        callee.promise().caller = frame;
        callee.promise().running = frame.promise().running;
        return callee;
      }
      void await_resume() const {
        if (callee.promise().failure) std::rethrow_exception(callee.promise().failure);
      }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
    Suspend await_transform(const Wait& wait);
    Call await_transform(const Routine& routine) { return {{}, routine._frame}; }

    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  ~Routine() {
    if (_frame) _frame.destroy();
  }

private:
  friend class Scheduler;
  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

/// A started routine. Empty by default; dropping it does not stop the routine.
class RoutineHandle {
public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

  bool IsRunning() const;
  /// It is not resumed again. A routine that stops itself runs on to its next wait.
  void Stop();

private:
  std::weak_ptr<RunningRoutine> _routine;
};

}  // namespace hn
