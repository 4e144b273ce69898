#pragma once

namespace hn {

/// A part of the engine or a service that takes a turn in the frame. It joins the frame when `Application::Get` or
/// `Provide` makes it. The turns are listed in their order.
class System {
public:
  virtual ~System() = default;

  virtual void ReadInput() {}
  virtual void DispatchEvents() {}
  // Components: first frames.
  virtual void BeforeFixedStep() {}
  // Components: fixed step.
  virtual void FixedStep() {}
  /// Once a frame, also when no step ran. The frame lies `blend` (0..1) of the way through the next step.
  virtual void AfterFixedSteps([[maybe_unused]] float blend) {}
  // Components: updates. Routines and delayed calls.
  virtual void Animate() {}
  // Components: late updates. Destruction.
  virtual void FinishFrame() {}

  /// These two come after the components have heard of the event.
  virtual void OnPause([[maybe_unused]] bool paused) {}
  virtual void OnQuit() {}
};

}  // namespace hn
