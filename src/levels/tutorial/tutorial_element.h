#pragma once

#include "engine/scene/object.h"

namespace hn {

/// A volume of the tutorial that opens a pop-up when something enters it.
class tutorialElement : public Component {
public:
  /// In place of a pop-up's id: the tutorial ends.
  static constexpr int kEnd = 99;

  int _tutorialID = 0;

  void OnTriggerEnter(Object& other) override;
};

/// Lets the tutorial's scene ask for the welcome.
class tutorialLevel : public Component {
public:
  void EnableFirstPopup();
};

}  // namespace hn
