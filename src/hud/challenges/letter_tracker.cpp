/*
 * Keeps which letters of the season's word were picked up, and updates tile, banner and tween for
 * each new one.
 */
#include "hud/challenges/letter_tracker.h"

#include <algorithm>
#include <utility>

#include "engine/ui/prepared_tween.h"
#include "hud/rules/letters.h"

namespace hn {

const LetterTracker::Word& LetterTracker::ShownWord() const {
  // `words` must hold an entry for `Season::None`, or `at` throws for a season without its own.
  return view.words.at(view.words.contains(_level._season) ? _level._season : Season::None);
}

void LetterTracker::SetUp() { ShownWord().root->SetActive(true); }

bool LetterTracker::Collect(std::string_view name) {
  const auto word = WordOf(_level._season);
  // Only names of one character are searched, because finding an empty string would give index 0,
  // a valid letter.
  const size_t index = name.size() == 1 ? kLetterNames.find(name) : word.size();
  // The range test comes first: an unknown letter gives npos, which must not index the array.
  if (index >= word.size() || std::exchange(_collected[index], true)) return false;

  view.bannerLetter->SetText(word[index].text);
  view._collectLetterRoot->Play();
  ShownWord().collected[index]->SetActive(true);
  RestartTweens(word[index].tween);
  return true;
}

int LetterTracker::GetLettersCollected() const { return static_cast<int>(std::ranges::count(_collected, true)); }

bool LetterTracker::AllCollected() const { return GetLettersCollected() == std::ssize(WordOf(_level._season)); }

}  // namespace hn
