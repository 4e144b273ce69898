#pragma once

#include <array>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace hn {

/// A list, category or shop button of the menu. Every part is optional.
///
/// A button that can be locked has its open look as child 0 of its object, and its locked look as child 1.
class mainMenuButton : public Component {
public:
  Handle<Object> _selectedBg;
  Handle<Object> _notSelectedBg;
  Handle<Object> _selectedBgWhenLocked;
  Handle<Object> _notSelectedBgWhenLocked;

  Handle<Label> _nameLabel;
  Color _selectedLabelColor;
  Color _notSelectedLabelColor;
  /// Takes its label from its object's name: "3_9_261" shows 9.
  bool _thisIsLevelButton = false;

  Handle<Object> _exclamationIcon;
  Handle<Object> _fullyCompletedIcon;
  Handle<Label> _buttonProgress;
  Handle<ProgressBar> _buttonProgressBar;
  /// On an ad button, which is selected while an ad is ready.
  Handle<Label> _WatchAdStatus;

  /// Small, big, small.
  std::array<Handle<Sprite>, 3> _stars;
  Picture _smallGreyStar;
  Picture _smallGoldStar;
  Picture _bigGreyStar;
  Picture _bigGoldStar;
  std::vector<Handle<Sprite>> seasonalSpritesToColorize;

  void Select() { SetSelectedState(true); }
  void Deselect() { SetSelectedState(false); }
  void SetSelectedState(bool selected);
  bool IsSelected() const { return _selectedBg && _selectedBg->IsActive(); }

  bool IsOpen() const { return Owner().Child(0).IsActive(); }
  /// The stars of a locked button are faint.
  void SetOpen(bool open);

  /// From a level's stored progress.
  void SetStars(int progress);
  void SetZeroStars() { ShowStars(0); }
  void SetOneStar() { ShowStars(1); }
  void SetTwoStars() { ShowStars(2); }
  void SetThreeStars() { ShowStars(3); }
  int StarsCount() const { return _starsCount; }
  void SetStarsTransparent() { FadeStars(0.5f); }
  void SetStarsOpaque() { FadeStars(1); }

  void SetSeasonalColors(Color color);
  /// After the star pictures have been swapped.
  void UpdateStarsVisuals(Color color);

  void UpdateButtonProgress(int percent);
  /// The mark is never taken away.
  void SetFullyCompleted(bool completed);
  void ShowExclamation();
  void HideExclamation();

  void OnFirstFrame() override;

private:
  void ShowStars(int count);
  void FadeStars(float alpha);

  int _starsCount = 0;
};

using MenuButtons = std::vector<Handle<mainMenuButton>>;

void DeselectAll(const MenuButtons& buttons);
void LockAll(const MenuButtons& buttons);

}  // namespace hn
