#pragma once

#include "menu/lists/career_menu.h"
#include "menu/lists/season_menu.h"
#include "menu/prompts/review_flow.h"

namespace hn {

/// The column of news on the home screen. Folded, it stays so for the run.
class NewsSection {
public:
  /// Its children are the entries, and the button named "Hide/ShowButton".
  Handle<Object> _newsGrid;

  NewsSection(MenuScreens& screens, CareerMenu& career, SeasonMenu& season, ReviewFlow& review)
      : _screens(screens), _career(career), _season(season), _review(review) {}

  void NewsOpenThirdWarehouse() { _career.CareerScreen(); }
  void NewsOpenSantaWarehouse() { _season.SpecialWarehouseScreen(); }
  void NewsRateTheGame() { _review.RateAndReview(); }

  void ToggleNewsSection();
  void HideNewsSectionIfItWasHiddenBefore() const;
  /// The entry named "WinterNews" is for the winter only, and does not come back once the news has been folded.
  void OfferWinterNews(bool offered) const;

  /// Hides the section for a frame, so that it comes in anew.
  Routine UpdateNewsSection();

private:
  void ShowEntries(bool shown) const;

  MenuScreens& _screens;
  CareerMenu& _career;
  SeasonMenu& _season;
  ReviewFlow& _review;
};

}  // namespace hn
