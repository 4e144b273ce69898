#pragma once

#include "menu/menu_screens.h"

namespace hn {

/// The column of news on the home screen. Folded, it stays so for the run.
class NewsSection {
public:
  /// Its children are the entries, and the button named "Hide/ShowButton".
  Handle<Object> _newsGrid;

  explicit NewsSection(MenuScreens& screens) : _screens(screens) {}

  void ToggleNewsSection();
  void HideNewsSectionIfItWasHiddenBefore() const;
  /// The entry named "WinterNews" is for the winter only, and does not come back once the news has been folded.
  void OfferWinterNews(bool offered) const;

  /// Hides the section for a frame, so that it comes in anew.
  Routine UpdateNewsSection();

private:
  void ShowEntries(bool shown) const;

  MenuScreens& _screens;
};

}  // namespace hn
