/*
 * Switches the looks of a menu button between selected and not, open and locked, and draws its
 * stars and progress. Selection has no field of its own: it is read back from whether the selected
 * background is active. The star count is stored, so that the stars can be drawn again when their
 * pictures change, while opening or locking only alters their opacity.
 */
#include "menu/widgets/main_menu_button.h"

#include <fmt/format.h>

#include "menu/rules/tallies.h"
#include "menu/widgets/parts.h"

namespace hn {

void mainMenuButton::OnFirstFrame() {
  if (!_thisIsLevelButton || !_nameLabel) return;
  const auto parts = NameParts(Owner());
  // A name without an underscore has a single piece and is shown whole.
  _nameLabel->SetText(parts[parts.size() > 1 ? 1 : 0]);
}

void mainMenuButton::SetSelectedState(bool selected) {
  // Comes before the early return because an ad button that starts out deselected still needs its
  // loading text when it is deselected again.
  if (_WatchAdStatus) _WatchAdStatus->SetKey(selected ? "WatchAdToUnlock" : "LoadingAdLabel");
  if (selected == IsSelected()) return;
  SetShown(_selectedBg, selected);
  SetShown(_notSelectedBg, !selected);
  SetShown(_selectedBgWhenLocked, selected);
  SetShown(_notSelectedBgWhenLocked, !selected);
  if (_nameLabel) _nameLabel->color = selected ? _selectedLabelColor : _notSelectedLabelColor;
}

void mainMenuButton::SetOpen(bool open) {
  Owner().Child(0).SetActive(open);
  Owner().Child(1).SetActive(!open);
  // Locked stars are faded, not cleared, so the count survives locking and opening.
  open ? SetStarsOpaque() : SetStarsTransparent();
}

void mainMenuButton::SetStars(int progress) {
  switch (StarsShown(progress)) {
    case 0: return SetZeroStars();
    case 1: return SetOneStar();
    case 2: return SetTwoStars();
    default: return SetThreeStars();
  }
}

void mainMenuButton::ShowStars(int count) {
  // Without both small pictures the button counts as one without stars, and the count is not
  // stored either. With them, all three sprites must be set.
  if (!_smallGreyStar || !_smallGoldStar) return;
  _starsCount = count;
  _stars[0]->picture = _starsCount >= 1 ? _smallGoldStar : _smallGreyStar;
  // The middle star is the big one. A count of 2 gives gold, gold, grey.
  _stars[1]->picture = _starsCount >= 2 ? _bigGoldStar : _bigGreyStar;
  _stars[2]->picture = _starsCount >= 3 ? _smallGoldStar : _smallGreyStar;
}

void mainMenuButton::FadeStars(float alpha) {
  for (Sprite* star : _stars) {
    if (star) star->color = kWhite.WithAlpha(alpha);
  }
}

void mainMenuButton::SetSeasonalColors(Color color) {
  // Each sprite keeps its own alpha, so tinting does not undo a transparency set elsewhere.
  for (const auto& sprite : seasonalSpritesToColorize) sprite->color = color.WithAlpha(sprite->color.a);
}

void mainMenuButton::UpdateStarsVisuals(Color color) {
  ShowStars(_starsCount);
  SetSeasonalColors(color);
}

void mainMenuButton::UpdateButtonProgress(int percent) {
  if (_buttonProgress) _buttonProgress->SetText(fmt::format("{}%", percent));
  // The label takes the percentage as it is and the bar a fraction: 45 gives "45%" and 0.45.
  if (_buttonProgressBar) _buttonProgressBar->SetValue(static_cast<float>(percent) / 100);
}

void mainMenuButton::SetFullyCompleted(bool completed) {
  if (completed) Show(_fullyCompletedIcon);
}

void mainMenuButton::ShowExclamation() { Show(_exclamationIcon); }

void mainMenuButton::HideExclamation() { Hide(_exclamationIcon); }

void DeselectAll(const MenuButtons& buttons) {
  for (const auto& button : buttons) button->Deselect();
}

void LockAll(const MenuButtons& buttons) {
  for (const auto& button : buttons) button->SetOpen(false);
}

}  // namespace hn
