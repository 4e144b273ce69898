#pragma once

#include <functional>
#include <string>

#include "playtest/autopilot/driving/docks.h"
#include "playtest/autopilot/driving/navigator.h"

namespace hn::autopilot {

/// What is done with the forks. Each call drives there, does it, and backs clear; or throws.
class ForkWork {
public:
  using DockFilter = std::function<bool(const Dock&)>;

  ForkWork(Cab& cab, Navigator& navigator) : _cab(cab), _navigator(navigator) {}

  void PickUp(Object& pallet);
  /// `filter` says which sides the truck should come from, if it can.
  void SetDown(const Transform& place, const std::string& name, const DockFilter& filter = {});
  /// Lowers the load to the floor where the truck stands and backs clear of it.
  void SetDownHere();
  /// Pokes at something with the tip of a tine until `done` holds.
  void Touch(const Object& thing, const Bounds& bounds, const std::function<bool()>& done);

  /// Drives to the mouth of one of the docks that `find` gives, lined up and with the forks at its height.
  Dock LineUp(const std::string& name, const std::function<Docks(const DockFinder&)>& find, float tolerance);
  /// Reverses at least that far, and on until the truck is clear of everything.
  void BackOut(float least);

private:
  /// Whether the load has slid far out along the tines.
  bool IsFarOut() const;
  /// Sets the load down where it is and lifts it again with the backrest at its back.
  void Reseat();
  void Enter(const Dock& dock, const std::string& name, const std::function<bool()>& done = {});

  Cab& _cab;
  Navigator& _navigator;
};

}  // namespace hn::autopilot
