/*
 * Folds and unfolds the news entries, with the state kept in the run so that later visits to the
 * home screen follow it.
 */
#include "menu/home/news_section.h"

#include "menu/menu_context.h"
#include "player/player_data_manager.h"

namespace hn {

void NewsSection::ToggleNewsSection() {
  PlayMenuClick();
  bool& visible = Player().run._newsSectionIsVisible;
  // With the sidebar open a press always unfolds the news and closes the sidebar; otherwise it
  // flips the state.
  visible = !visible || IsShown(_screens.view._sideBar);
  if (visible) _screens.DisableAllPopupsAndSidebar();
  ShowEntries(visible);
}

void NewsSection::HideNewsSectionIfItWasHiddenBefore() const {
  if (!Player().run._newsSectionIsVisible) ShowEntries(false);
}

void NewsSection::OfferWinterNews(bool offered) const {
  SetShown(_newsGrid->Find("WinterNews"), offered && Player().run._newsSectionIsVisible);
}

void NewsSection::ShowEntries(bool shown) const {
  for (Object* entry : _newsGrid->Children()) {
    // Unfolding leaves the winter entry as it is; folding leaves the button, which is needed to
    // unfold again.
    if (entry->Name() != (shown ? "WinterNews" : "Hide/ShowButton")) entry->SetActive(shown);
  }
}

Routine NewsSection::UpdateNewsSection() {
  co_await EndOfFrame();
  Hide(_screens.view._WhatsNewSection);
  co_await NextFrame();
  co_await EndOfFrame();
  Show(_screens.view._WhatsNewSection);
}

}  // namespace hn
