/*
 * Reads a forklift's settings from its data file into a ForkliftDesign. Two tables map each key to
 * the field it fills, one for words and one for numbers. The lines are matched against them, and
 * the same tables then show what was left out, so a design is returned only when it is complete.
 */
#include "content/forklift/forklift_design.h"

#include <map>

#include "engine/core/assets.h"
#include "engine/core/content_error.h"
#include "engine/render/data_lines.h"

namespace hn {
namespace {

std::string FileOf(int type) { return fmt::format("forklifts/{}.forklift", type); }

}  // namespace

ForkliftDesign ParseForkliftDesign(std::string_view text, std::string_view file) {
  ForkliftDesign design;
  ForkliftTuning& tuning = design.tuning;
  const std::map<std::string_view, std::string*> names = {
      {"model", &design.model}, {"wheel", &design.wheel}, {"engine", &design.engine}};
  // The tables point into `design`. A setting added here is parsed, and the check for missing keys
  // then also requires it in every file.
  const std::map<std::string_view, float*> numbers = {
      {"mass", &design.mass},
      {"width", &design.width},
      {"tail", &design.tail},
      {"roof", &design.roof},
      {"mast", &design.mast},
      {"lift", &design.lift},
      {"sideShift", &design.sideShift},
      {"maxSteeringAngle", &design.maxSteeringAngle},
      {"maxSpeed", &tuning.maxSpeed},
      {"maxMotorTorque", &tuning.maxMotorTorque},
      {"brakeTorque", &tuning.brakeTorque},
      {"decelerationForce", &tuning.decelerationForce},
      {"liftUpSpeed", &tuning.liftUpSpeed},
      {"liftDownSpeed", &tuning.liftDownSpeed},
      {"tiltSpeed", &tuning.tiltSpeed},
      {"sideshiftSpeed", &tuning.sideshiftSpeed},
      {"forwardBackwardMoveSpeed", &tuning.forwardBackwardMoveSpeed},
  };

  for (const DataLine& line : ReadDataLines(text, file)) {
    const std::string& key = line.Word(0);
    // At most a key and its value: "mass 900 kg" has three words and fails.
    if (line.words.size() > 2) line.Fail(fmt::format("'{}' takes one value", key));
    if (names.contains(key)) {
      *names.at(key) = line.Word(1);
    } else if (numbers.contains(key)) {
      if (line.Number(1) <= 0) line.Fail(fmt::format("'{}' must be above 0", key));
      *numbers.at(key) = line.Number(1);
    } else {
      line.Fail(fmt::format("unknown setting '{}'", key));
    }
  }

  for (const auto& [key, value] : names) {
    if (value->empty()) throw ContentError(file, fmt::format("'{}' is missing", key));
  }
  for (const auto& [key, value] : numbers) {
    // Zero can only mean that the key never came, because the loop refuses values of 0 and below.
    if (*value == 0) throw ContentError(file, fmt::format("'{}' is missing", key));
  }
  // Braking leaves the motors' torque on, so weaker brakes would never stop the truck.
  if (tuning.decelerationForce <= tuning.maxMotorTorque) {
    throw ContentError(file, "'decelerationForce' must be above 'maxMotorTorque'");
  }
  return design;
}

// The path is passed along as well, so that errors can name the file.
ForkliftDesign LoadForkliftDesign(int type) { return ParseForkliftDesign(assets::Read(FileOf(type)), FileOf(type)); }

bool HasForkliftDesign(int type) { return assets::Exists(FileOf(type)); }

}  // namespace hn
