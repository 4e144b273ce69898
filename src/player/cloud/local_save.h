#pragma once

#include "services/games_service.h"

namespace hn {

/// The device's side of the cloud save.
class ILocalSave {
public:
  virtual ~ILocalSave() = default;

  /// The current state as save bytes.
  virtual Bytes Export() const = 0;
  /// Makes `bytes` the current state and saves it. False if they are no save.
  virtual bool Import(const Bytes& bytes) = 0;
};

}  // namespace hn
