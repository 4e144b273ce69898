/*
 * Tests a finished layout against the rules of its level and fails at the first one broken.
 * CheckLevel runs the checks in sequence: the start, the job, access for the forklift, paired
 * machines, the needs of the mode, and the course. Problems of one thing are reported at its cell
 * in the plan, and wrong totals at the level's 'idea' line. The helpers at the end look up
 * pallets, places and slots, and the checks use them too.
 */
#include "content/world/format/level_check.h"

#include <algorithm>
#include <cctype>

namespace hn::world {
namespace {

// Passed to Expect as the upper bound where a level may have as many as it likes.
constexpr int kMany = 999;

// Holds references only, so the level and the layout must outlive it.
class Checker {
public:
  Checker(const LevelFile& level, const Layout& layout) : _level(level), _layout(layout) {}

  // The counts come first, then both ends of each bay are tested.
  void CheckStart() const {
    Expect(Role::Start, "a start '@'", 1, 1);
    Expect(Role::Parking, "a parking place '$'", 0, 1);
    for (const Role role : {Role::Start, Role::Parking}) {
      for (const Placement* bay : _layout.With(role)) {
        for (const Side side : {bay->facing, Opposite(bay->facing)}) {
          const Cell next = bay->cell.Next(side);
          // Clearance does not stop at obstacles, as their role is not a solid one, so they are
          // looked for separately. Pallets do block here.
          const bool clear = _layout.Clearance(bay->cell, side, 1, true) == 1 && !_layout.At(next, Role::Obstacle);
          if (!clear) Fail(*bay, "a forklift is two cells long: keep the cells before and behind it free");
        }
      }
    }
  }

  void CheckAccess() const {
    for (const Placement& thing : _layout.All()) {
      if (!IsPallet(thing.GetRole()) && !IsPlace(thing.GetRole())) continue;
      // Only pallets of the job have a place of their own. Its shelf matters as well, because the
      // load must fit where it is delivered.
      const Placement* place = thing.GetRole() == Role::Pallet ? PlaceOf(_layout, thing.symbol) : nullptr;
      if (thing.load && thing.load->bulky && (thing.shelved || (place && place->shelved))) {
        Fail(thing, "its load is too bulky for a rack; choose another with 'load'");
      }
      // What stands on a conveyor or on rollers is exempt from the rule about free cells.
      const bool carried = _layout.At(thing.cell, Role::Conveyor) || _layout.At(thing.cell, Role::Rollers);
      // Pallets in the way are ignored, since a forklift can move them.
      if (carried || _layout.Clearance(thing.cell, thing.facing, 2, false) == 2) continue;
      Fail(thing, "a forklift needs two free cells in front of this");
    }
  }

  void CheckMachines() const {
    CheckPairs(Role::Door, Role::Switch, "a door '|' and a switch 'U' of the same number belong together");
    CheckPairs(Role::Barrier, Role::Plate, "a barrier 'Y' and a plate '_' of the same number belong together");
  }

  // Pallets come sorted by letter, so the one at index i must be 'a' + i. With a and c, the second
  // fails because b is expected; with a twice, the second a fails.
  void CheckJob() const {
    const std::vector<const Placement*> pallets = JobPallets(_layout);
    const bool placed = !_level.reversed && _level.mode != LevelMode::Stacking;
    for (size_t i = 0; i < pallets.size(); ++i) {
      const Placement& pallet = *pallets[i];
      if (pallet.symbol != static_cast<char>('a' + i)) Fail(pallet, "the pallets are a, b, c and so on, each once");
      if (placed && !PlaceOf(_layout, pallet.symbol)) Fail(pallet, "this pallet has no place");
    }
    // A reversed level needs exactly one place, as `true` turns into 1. A stacking level that is
    // not reversed needs none.
    const int places = placed ? static_cast<int>(pallets.size()) : _level.reversed;
    Expect(Role::Place, "one place for each pallet, or only 'A' when it is reversed", places, places);
    if (_level.reversed && !PlaceOf(_layout, 'a')) _level.idea.Fail("a reversed level delivers to 'A'");
    // A pallet or place that appears only at some difficulties would change the job, so both must
    // be present always.
    for (const Placement& thing : _layout.All()) {
      const bool job = thing.GetRole() == Role::Pallet || thing.GetRole() == Role::Place;
      if (job && thing.presence != Presence::Always) Fail(thing, "the job is the same at every difficulty");
    }
    Expect(Role::Loot, "a loot pallet 'L'", 0, 1);
  }

  // Adds what the mode needs on top of the general checks. Modes without a case of their own must
  // have at least one pallet, and a sandbox needs nothing more.
  void CheckMode() const {
    switch (_level.mode) {
      case LevelMode::Career: return CheckCareer();
      case LevelMode::Random: return CheckRandom();
      case LevelMode::Sandbox: return;
      case LevelMode::Survival:
        if (_level.rounds.empty()) _level.idea.Fail("a survival level needs its 'rounds'");
        return Expect(Role::Drop, "drop points 'V'", 1, 3);
      case LevelMode::CheckpointTraining: return Expect(Role::Checkpoint, "checkpoints 'Q1', 'Q2'...", 1, kMany);
      case LevelMode::LetterTraining: return ExpectLetters();
      case LevelMode::Bowling: return Expect(Role::Pin, "pins", 6, 6);
      case LevelMode::Basketball: Expect(Role::Ball, "a ball", 1, 1); return Expect(Role::Basket, "a basket", 1, 1);
      case LevelMode::Stacking: return Expect(Role::Pallet, "pallets", 5, 5);
      default: return Expect(Role::Pallet, "pallets", 1, kMany);
    }
  }

  // Runs for all modes, so a checkpoint must have a unique number wherever it is used. The number
  // is tested for presence too, since a single gate without one would pass as unique.
  void CheckCourse() const {
    const std::vector<const Placement*> gates = _layout.With(Role::Checkpoint);
    for (const Placement* gate : gates) {
      const bool unique = std::ranges::count(gates, gate->number, &Placement::number) == 1;
      if (!gate->number || !unique) Fail(*gate, "each checkpoint has a number of its own");
    }
    const bool timed = _level.mode == LevelMode::Career || _level.mode == LevelMode::Daily ||
                       _level.mode == LevelMode::TimeTraining || IsRodeo(_level.mode);
    if (timed && _level.time <= 0) _level.idea.Fail("the level needs its 'times'");
  }

private:
  void CheckCareer() const {
    Expect(Role::Pallet, "pallets", 1, kMany);
    ExpectLetters();
    // A thing named PumpkinBucket counts as the poster, whatever its role.
    const auto posters = std::ranges::count_if(_layout.All(), [](const Placement& thing) {
      return thing.GetRole() == Role::Poster || thing.thing->objectName == "PumpkinBucket";
    });
    if (posters != 1) _level.idea.Fail("the level needs one poster 'P', and has {}", posters);
  }

  // The highest number that may be drawn must fit the slots in the plan: 'pallets 2-4' fails with
  // three slots. Pallets and places share one range, so there must be enough slots of both kinds.
  void CheckRandom() const {
    const Draws& draws = _level.draws;
    const auto fits = [&](const char* what, const Draw& draw, size_t slots) {
      if (draw.max > static_cast<int>(slots)) draws.source.Fail("up to {} {} for {} slots", draw.max, what, slots);
    };
    if (draws.pallets.min < 1) draws.source.Fail("a random delivery must 'draw' at least one pallet");
    fits("pallets", draws.pallets, _layout.With(Role::SparePallet).size());
    fits("places", draws.pallets, _layout.With(Role::SparePlace).size());
    fits("cones", draws.cones, SlotsOf(_layout, kConeSlot).size());
    fits("trips", draws.trips, SlotsOf(_layout, kTripSlot).size());
    // Extras have no symbol of their own; their slots are the things marked as not on easy.
    fits("extras", draws.extras, std::ranges::count(_layout.All(), Presence::NotOnEasy, &Placement::presence));
    Expect(Role::Letter, "slots for the letters '*'", static_cast<int>(_level.warehouse->letters.size()), kMany);
    if (std::ranges::any_of(_level.furnishing.loads, &Thing::bulky)) {
      _level.idea.Fail("any load may be drawn for any slot, so none of the 'loads' may be bulky");
    }
    Expect(Role::Pallet, "no pallets a, b, c but slots 'p'", 0, 0);
  }

  // Looks for partners in both directions, then for duplicates in `first` only. Two switches may
  // thus share a door, but two doors may not share a number. A missing number counts as 1, so two
  // unnumbered doors clash.
  void CheckPairs(Role first, Role second, const char* rule) const {
    for (const auto& [role, partner] : {std::pair(first, second), std::pair(second, first)}) {
      for (const Placement* thing : _layout.With(role)) {
        if (std::ranges::count(_layout.With(partner), thing->Channel(), &Placement::Channel) == 0) Fail(*thing, rule);
      }
    }
    for (const Placement* thing : _layout.With(first)) {
      if (std::ranges::count(_layout.With(first), thing->Channel(), &Placement::Channel) > 1) {
        Fail(*thing, "give each of these a number of its own");
      }
    }
  }

  void ExpectLetters() const {
    const int letters = static_cast<int>(_level.warehouse->letters.size());
    Expect(Role::Letter, "letters '*'", letters, letters);
  }

  // Both bounds are inclusive, and equal bounds ask for an exact count, which the message then
  // names without 'at least' or 'at most'.
  void Expect(Role role, const char* what, int least, int most) const {
    const int count = static_cast<int>(_layout.With(role).size());
    if (count >= least && count <= most) return;
    const std::string wanted = least == most   ? std::to_string(least)
                               : count < least ? fmt::format("at least {}", least)
                                               : fmt::format("at most {}", most);
    _level.idea.Fail("{}: the level needs {} and has {}", what, wanted, count);
  }

  [[noreturn]] void Fail(const Placement& thing, const char* reason) const { _level.plan.Fail(thing.cell, reason); }

  const LevelFile& _level;
  const Layout& _layout;
};

}  // namespace

// Expects the layout to have been built from this same level, since failures are reported through
// the level's plan by the layout's cells.
void CheckLevel(const LevelFile& level, const Layout& layout) {
  const Checker checker(level, layout);
  checker.CheckStart();
  checker.CheckJob();
  checker.CheckAccess();
  checker.CheckMachines();
  checker.CheckMode();
  checker.CheckCourse();
}

// The sort is stable, so pallets with the same letter keep the order of the plan.
std::vector<const Placement*> JobPallets(const Layout& layout) {
  std::vector<const Placement*> pallets = layout.With(Role::Pallet);
  std::ranges::stable_sort(pallets, {}, &Placement::symbol);
  return pallets;
}

// A pallet and its place share a letter in lower and upper case: a goes to A.
const Placement* PlaceOf(const Layout& layout, char palletSymbol) {
  for (const Placement* place : layout.With(Role::Place)) {
    if (place->symbol == std::toupper(palletSymbol)) return place;
  }
  return nullptr;
}

// Obstacles that are absent at some difficulty are no slots; CheckRandom counts those not on easy
// as extras.
std::vector<const Placement*> SlotsOf(const Layout& layout, char symbol) {
  std::vector<const Placement*> slots = layout.With(Role::Obstacle);
  std::erase_if(slots,
                [&](const Placement* slot) { return slot->symbol != symbol || slot->presence != Presence::Always; });
  return slots;
}

}  // namespace hn::world
