#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "playtest/driver.h"

namespace hn {

/// A way from one launch past some screens. docs/playtest.md describes the files of tools/playtest/tours/.
struct Tour {
  struct Line {
    int number = 0;
    std::string text;
  };

  /// Without folder and extension.
  std::string file;
  /// The first is its `start` line.
  std::vector<Line> lines;
};

/// The tours of the named files, or of all. Throws for a name that no file has.
std::vector<Tour> LoadTours(std::span<const std::string> files);

/// Plays a tour in a data folder of its own, and calls `visit` at each of its screens. Gives what went wrong: the
/// step that could not be done, and the game's faults.
std::vector<std::string> RunTour(const Tour& tour, DriverOptions options,
                                 const std::function<void(Driver&, const std::string& screen)>& visit);

}  // namespace hn
