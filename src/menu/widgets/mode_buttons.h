#pragma once

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "menu/widgets/parts.h"

namespace hn {

/// A game mode or a rodeo level. Locked, it cannot be tapped. Every part is optional.
class GameModeMenuButton : public Component {
public:
  bool UnlockedAtStart = false;
  Handle<Object> _lockedState;
  Handle<Object> _unlockedState;
  Handle<Object> _exclamation;
  Handle<Object> _progressBarGo;

  void Unlock() { SetUnlocked(true); }
  void Lock() { SetUnlocked(false); }
  void SetUnlocked(bool unlocked);

  void ShowExclamation() { Show(_exclamation); }
  void HideExclamation() { Hide(_exclamation); }
  void ShowProgressBar() { Show(_progressBarGo); }
  void HideProgressBar() { Hide(_progressBarGo); }

  void OnCreate() override;
};

/// One lesson of the training screen. Child 1 of its object is its open look.
class trainingLevelButton : public Component {
public:
  Handle<Object> _lockedState;
  Handle<Object> _unlockedState;
  Handle<Object> _completedState;
  Handle<Object> _selectedState;
  Handle<Object> _selectedLockedState;
  Handle<Label> buttonName;
  Color _selectedLabelColor;
  Color _notSelectedLabelColor;

  void Select();
  void Deselect();
  void Lock() { ShowLooks(false, false); }
  void Unlock() { ShowLooks(true, false); }
  void Complete() { ShowLooks(true, true); }

private:
  void ShowLooks(bool open, bool completed);
};

/// On a label: names the level after the object two steps above it.
class LevelNameScript : public Component {
public:
  void OnEnable() override;
};

}  // namespace hn
