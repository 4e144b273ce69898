#pragma once

#include <functional>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/routine.h"

namespace hn {

class Object;

struct Contact {
  /// The owner of the other rigid body, or the collider's object where there is no body.
  Object& other;
  Vec3 point{0};
  /// Points from the other party toward this one.
  Vec3 normal{0};
  /// N·s over the step.
  float impulse = 0;
};

/// A behaviour of an object. It runs while it is enabled and its object is active in the hierarchy.
class Component : public Tracked {
public:
  /// The object that carries it. Not yet set in the constructor.
  Object& Owner() const { return *_owner; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Between `OnEnable` and `OnDisable`.
  bool IsRunning() const { return _running; }

  /// Runs it up to its first wait. Routines end when the object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();

  /// On the game clock, and on a later frame at the soonest. Delayed calls end only when the object is destroyed.
  void CallLater(std::string_view name, float seconds, std::function<void()> call);
  void CancelCall(std::string_view name);
  void CancelCalls();
  bool IsCallPending(std::string_view name) const;

  /// Once, when its object is first active and all that was built with it stands.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before its first step or update. Lower start orders go first, equal ones as they were created.
  virtual void OnFirstFrame() {}
  virtual int StartOrder() const { return 0; }
  // The defaults take the component off the list for that turn, so an override must not call them.
  virtual void OnFixedStep() { _skippedTurns |= kFixedStepTurn; }
  virtual void OnUpdate() { _skippedTurns |= kUpdateTurn; }
  virtual void OnLateUpdate() { _skippedTurns |= kLateUpdateTurn; }
  virtual void OnDisable() {}
  /// Only if it heard `OnCreate`. Whatever is destroyed with it can still be reached.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause([[maybe_unused]] bool paused) {}
  virtual void OnApplicationQuit() {}

  // From the physics.
  virtual void OnContactEnter(const Contact&) {}
  virtual void OnContactStay(const Contact&) {}
  virtual void OnContactExit(const Contact&) {}
  virtual void OnTriggerEnter([[maybe_unused]] Object& other) {}
  virtual void OnTriggerStay([[maybe_unused]] Object& other) {}
  virtual void OnTriggerExit([[maybe_unused]] Object& other) {}
  /// A mouse button went down over one of the object's colliders.
  virtual void OnMouseDown() {}

  // From the UI toolkit.
  virtual void OnPress([[maybe_unused]] bool pressed) {}
  virtual void OnDrag([[maybe_unused]] Vec2 deltaPixels) {}
  virtual void OnHover([[maybe_unused]] bool over) {}
  virtual void OnClick() {}

private:
  friend class Object;
  friend class SceneGraph;

  enum Turn { kFixedStepTurn = 1, kUpdateTurn = 2, kLateUpdateTurn = 4 };

  /// Sends the callbacks that bring it in line with its own flag and its object's.
  void Refresh();

  Object* _owner = nullptr;
  bool _enabled = true;
  bool _underConstruction = true;
  bool _created = false;
  bool _running = false;
  bool _started = false;
  bool _destroyed = false;
  bool _usedRoutines = false;
  unsigned char _skippedTurns = 0;
};

}  // namespace hn
