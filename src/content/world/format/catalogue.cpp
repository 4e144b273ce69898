/*
 * Turns the lines of the .things files into a table of things by name and a legend from plan
 * symbols to things. Standard gathers the statements of all files and hands them to Read, which
 * makes the things first and then the keys that refer to them. The legend and the lists returned
 * here hold pointers into the table, so the catalogue must outlive them. A line that makes no
 * sense is reported through its own statement.
 */
#include "content/world/format/catalogue.h"

#include "content/world/format/plan.h"
#include "engine/core/assets.h"

namespace hn::world {
namespace {

// These words are the files' vocabulary, so changing one breaks the lines that use it. A new role
// needs an entry here before a file can name it.
constexpr Choice<Role> kRoles[] = {
    {"floor", Role::Floor},
    {"yard", Role::Yard},
    {"outside", Role::Outside},
    {"wall", Role::Wall},
    {"shutter", Role::Shutter},
    {"doorway", Role::Doorway},
    {"fence", Role::Fence},
    {"scenery", Role::Scenery},
    {"stock", Role::Stock},
    {"rack", Role::Rack},
    {"deck", Role::Deck},
    {"ramp", Role::Ramp},
    {"trailer", Role::Trailer},
    {"cab", Role::Cab},
    {"paint", Role::Paint},
    {"snow", Role::Snow},
    {"start", Role::Start},
    {"parking", Role::Parking},
    {"pallet", Role::Pallet},
    {"place", Role::Place},
    {"spare_pallet", Role::SparePallet},
    {"spare_place", Role::SparePlace},
    {"load", Role::Load},
    {"checkpoint", Role::Checkpoint},
    {"drop", Role::Drop},
    {"waypoint", Role::Waypoint},
    {"letter", Role::Letter},
    {"poster", Role::Poster},
    {"loot", Role::Loot},
    {"obstacle", Role::Obstacle},
    {"loose", Role::Loose},
    {"worker", Role::Worker},
    {"zone", Role::Zone},
    {"conveyor", Role::Conveyor},
    {"rollers", Role::Rollers},
    {"door", Role::Door},
    {"switch", Role::Switch},
    {"plate", Role::Plate},
    {"barrier", Role::Barrier},
    {"scales", Role::Scales},
    {"gate", Role::Gate},
    {"snowball", Role::Snowball},
    {"pin", Role::Pin},
    {"ball", Role::Ball},
    {"basket", Role::Basket},
};

constexpr Choice<Solid> kSolids[] = {
    {"box", Solid::Box}, {"round", Solid::Round}, {"sphere", Solid::Sphere}, {"ghost", Solid::None}};

// A line reads ROLE NAME and then options in any order, with one exception: `model` replaces the
// whole model text, so parameters such as colour=red must come after it. Without `model`, the name
// is the model too.
Thing ReadThing(const Statement& line) {
  Thing thing;
  thing.role = ReadNamed(line, 0, "role", kRoles);
  thing.name = thing.model = line.Word(1, "name");
  for (size_t at = 2; at < line.words.size(); ++at) {
    const std::string& option = line.words[at];
    if (const auto solid = FindNamed(kSolids, option)) {
      thing.solid = *solid;
    } else if (option == "model") {
      thing.model = line.Word(++at, "model");
    } else if (option == "size") {
      thing.size = Vec3{line.Number(at + 1, "width"), line.Number(at + 2, "height"), line.Number(at + 3, "depth")};
      // With `size` at word 2 the numbers are words 3 to 5. `at` moves to 5 and the loop goes on
      // with word 6.
      at += 3;
    } else if (option == "weight") {
      thing.weight = line.Number(++at, "weight");
    } else if (option == "top") {
      thing.top = line.Number(++at, "height");
    } else if (option == "cells") {
      thing.width = static_cast<int>(line.Number(++at, "width"));
      thing.depth = static_cast<int>(line.Number(++at, "depth"));
      // The casts above cut off fractions, so 0.5 becomes 0 and is refused here, while 2.9 counts
      // as 2.
      if (thing.width < 1 || thing.depth < 1) line.Fail("a thing covers at least one cell");
    } else if (option == "named") {
      thing.objectName = line.Word(++at, "object name");
    } else if (option == "bulky") {
      thing.bulky = true;
    } else if (option == "scattered") {
      thing.scattered = true;
    } else if (option == "wheels") {
      // The words are model, across, radius, along. The radius lands in y, as the height at which
      // the wheel's centre stands.
      thing.wheels =
          Thing::Wheels{line.Word(at + 1, "wheel model"),
                        {line.Number(at + 2, "across"), line.Number(at + 3, "radius"), line.Number(at + 4, "along")}};
      at += 4;
    } else if (option.find('=') != std::string::npos) {
      // Parameters go to the model unchecked and in the order written, so a misspelt one passes
      // here. Any other unknown word fails.
      thing.model += " " + option;
    } else {
      line.Fail("unknown option '{}'", option);
    }
  }
  return thing;
}

Catalogue ReadStandard() {
  std::vector<Statement> statements;
  for (const std::string& file : assets::List("things", ".things")) {
    // All files are collected before any is interpreted, so a key in one file may name a thing
    // from another, whatever order they are listed in.
    for (Statement& statement : SplitStatements(assets::Read(file), file)) statements.push_back(std::move(statement));
  }
  Catalogue catalogue;
  catalogue.Read(statements);
  // Moving a std::map keeps its elements where they are, so the legend's pointers stay good. In a
  // copy of the catalogue they would still point into the original.
  return catalogue;
}

}  // namespace

const Catalogue& Catalogue::Standard() {
  // Built at the first call and kept until the program ends, so pointers to its things can be held
  // freely.
  static const Catalogue standard = ReadStandard();
  return standard;
}

void Catalogue::Read(const std::vector<Statement>& statements) {
  for (const Statement& statement : statements) {
    if (statement.Keyword() == "key") continue;
    const Thing thing = ReadThing(statement);
    // emplace leaves an existing entry alone and returns false, which turns a repeated name into
    // an error instead of a silent override.
    if (!_things.emplace(thing.name, thing).second) statement.Fail("there already is a thing '{}'", thing.name);
  }
  for (const Statement& statement : statements) {
    if (statement.Keyword() == "key") ReadKey(statement, _legend);
  }
}

const Thing* Catalogue::Find(const std::string& name) const {
  const auto found = _things.find(name);
  return found == _things.end() ? nullptr : &found->second;
}

const Thing& Catalogue::Named(const Statement& statement, size_t index) const {
  const Thing* thing = Find(statement.Word(index, "thing"));
  // Fail must not return, since the next line dereferences the pointer.
  if (!thing) statement.Fail("no thing '{}' in the catalogue", statement.words[index]);
  return *thing;
}

Things Catalogue::List(const Statement& statement, size_t index, std::optional<Role> role) const {
  Things things;
  // The word at `index` is looked up before the length is tested, so a list that is returned holds
  // at least one thing. ReadKey relies on that for front().
  do {
    things.push_back(&Named(statement, index));
    if (role && things.back()->role != *role) {
      statement.Fail("'{}' is the wrong kind of thing for '{}'", things.back()->name, statement.Keyword());
    }
  } while (++index < statement.words.size());
  return things;
}

void Catalogue::ReadKey(const Statement& statement, Legend& legend) const {
  const Things things = List(statement, 2);
  for (const Thing* thing : things) {
    const Thing& first = *things.front();
    // Any of the things may appear wherever the symbol stands, so they must fill the same cells
    // and play the same part.
    if (thing->role != first.role || thing->width != first.width || thing->depth != first.depth) {
      statement.Fail("'{}' and '{}' differ in role or in cells, so they cannot share a symbol", first.name,
                     thing->name);
    }
    if (thing->role == Role::Load) statement.Fail("'{}' is a load: put it on a pallet with 'load'", thing->name);
  }
  // Each character of the word is a symbol of its own: `key ab crate` gives both a and b the same
  // list. A symbol already in the legend is replaced, so the later line wins.
  for (const char symbol : statement.words[1]) {
    if (IsModifier(symbol)) statement.Fail("'{}' cannot be a symbol", symbol);
    legend[symbol] = things;
  }
}

}  // namespace hn::world
