#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/label.h"

namespace hn {

/// A strip at the top of the screen: a plain notice, or a challenge that is struck through as the player watches.
class ChallengeCompletedPopup : public Component {
public:
  Handle<Label> _ChallengeName;
  Handle<Label> _ChallengeNameCentered;
  Handle<Label> _AdditionalText;
  Handle<Object> tick;
  Color _completedColor;
  Color _notCompletedColor;

  /// With no additional text it is a plain notice.
  void SetupPopup(const std::string& name, const std::string& additionalText);
  void StrokeText();
};

}  // namespace hn
