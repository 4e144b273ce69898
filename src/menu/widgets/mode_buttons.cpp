/*
 * Swaps the state objects of mode and lesson buttons, and labels a level from its object's name.
 * For lessons, the visible objects themselves record whether the button is locked, and Select and
 * Deselect read that back.
 */
#include "menu/widgets/mode_buttons.h"

#include "engine/ui/localization.h"

namespace hn {

void GameModeMenuButton::OnCreate() {
  if (UnlockedAtStart) Unlock();
}

void GameModeMenuButton::SetUnlocked(bool unlocked) {
  SetShown(_lockedState, !unlocked);
  SetShown(_unlockedState, unlocked);
  if (Control* collider = Owner().Get<Control>()) collider->interactable = unlocked;
}

void trainingLevelButton::Select() {
  // The locked look must be tested before it is hidden below; the selected locked look then
  // carries the fact on to Deselect.
  Show(IsShown(_lockedState) ? _selectedLockedState : _selectedState);
  Hide(_lockedState);
  buttonName->color = _selectedLabelColor;
}

void trainingLevelButton::Deselect() {
  if (IsShown(_selectedLockedState)) Show(_lockedState);
  Hide(_selectedLockedState);
  Hide(_selectedState);
  buttonName->color = _notSelectedLabelColor;
}

void trainingLevelButton::ShowLooks(bool open, bool completed) {
  SetShown(_lockedState, !open);
  SetShown(_unlockedState, open);
  SetShown(_completedState, completed);
  // A new state also clears the selection's looks, so a selected lesson has to be selected again;
  // the name's colour stays.
  Hide(_selectedState);
  Hide(_selectedLockedState);
}

void LevelNameScript::OnEnable() {
  const Object* level = Owner().Parent() ? Owner().Parent()->Parent() : nullptr;
  if (level) Owner().Get<Label>()->SetText(Localize("LevelLabel") + " " + level->Name());
}

}  // namespace hn
