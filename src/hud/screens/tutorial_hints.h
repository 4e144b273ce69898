#pragma once

#include "hud/level/guidance_arrow.h"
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
    Handle<Object> lower;
  } view;

  TutorialHints(const ActiveLevel& level, const RunTally& tally, const DriverControls& controls,
                const Tutorial& tutorial, GuidanceArrow& arrow)
      : _level(level), _tally(tally), _controls(controls), _tutorial(tutorial), _arrow(arrow) {}

  void Update() const;

private:
  /// `Lower`: carried over its place. `Nearly`: carried, and then set down near it. `Fetch`: carried, and then set
  /// down or dropped far from it, so it has to be picked up again.
  enum class Step { Drive, Lift, Carry, Lower, Nearly, Leave, Fetch };

  Step CurrentStep() const;
  /// The place of the pallet that was lifted last; null before the first lift.
  Object* PlaceOfLiftedPallet() const;
  /// Where the truck's arrow points for that step, when the level does not point it.
  Object* Goal(Step step) const;

  const ActiveLevel& _level;
  const RunTally& _tally;
  const DriverControls& _controls;
  const Tutorial& _tutorial;
  GuidanceArrow& _arrow;
};

}  // namespace hn
