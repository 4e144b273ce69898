#pragma once

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "menu/menu_context.h"
#include "menu/menu_music.h"

namespace hn {

/// The licence panel, and the labels that count up to the player's cash, letters and tokens.
class MenuCounters {
public:
  struct View {
    Handle<Label> _levelLabel;
    Handle<Label> _licenseLevelNameLabel;
    Handle<ProgressBar> _licenseLevelProgressBar;
    /// The stored experience, and a hundred times that, as the player is told it.
    Handle<Label> _licenseLevelProgressBarLabel;
    Handle<Label> _licenseLevelProgressBarLabelFakedIncreased;

    Handle<Label> _moneyCountLabel;
    Handle<Label> _lettersCountLabel;
    Handle<Label> _smallTokenCountLabel;
    Handle<Label> _bigTokenCountLabel;
  } view;

  /// Keeps the next count of cash and letters silent.
  bool turboUpdatingMoney = false;

  MenuCounters(MenuContext& menu, MenuMusic& music) : _menu(menu), _music(music) {}

  void RefreshExperienceUI() const;
  /// Puts the player's amounts on the labels with no count from the old ones.
  void ShowAmounts();

  /// Call these after changing the amounts: the labels count from what they show.
  void UpdateExperienceCashAndLetters();
  void UpdateOperatorTokenCount();

  /// Tokens change only through these, so that the labels always count to the new amount.
  void GrantSmallOperatorToken(int count);
  void GrantBigOperatorToken(int count);
  void SpendSmallTokens(int count) { GrantSmallOperatorToken(-count); }
  void SpendBigTokens(int count) { GrantBigOperatorToken(-count); }

private:
  Routine UpdateMoneyAndLetters();
  Routine UpdateTokenCount();

  MenuContext& _menu;
  MenuMusic& _music;
  int _cashCurrent = 0;
  int _lettersCurrent = 0;
  int _smallTokensCurrent = 0;
  int _bigTokensCurrent = 0;
};

}  // namespace hn
