#pragma once

#include "hud/level/run_tally.h"
#include "hud/screens/tutorial.h"

namespace hn {

/// Between the guide's pop-ups, names the next thing to do and points at the control for it.
class TutorialHints {
public:
  struct View {
    Handle<Object> _steeringPopupOnHUD;
    Handle<Label> text;
    /// Rings around the controls.
    Handle<Object> drive;
    Handle<Object> reverse;
    Handle<Object> raise;
  } view;

  TutorialHints(const ActiveLevel& level, const RunTally& tally, const DriverControls& controls,
                const Tutorial& tutorial)
      : _level(level), _tally(tally), _controls(controls), _tutorial(tutorial) {}

  void Update() const;

private:
  enum class Step { Drive, Lift, Carry, Leave };

  Step CurrentStep() const;

  const ActiveLevel& _level;
  const RunTally& _tally;
  const DriverControls& _controls;
  const Tutorial& _tutorial;
};

}  // namespace hn
