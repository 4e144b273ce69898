/*
 * Reads level records from the player's progress and puts them on buttons, labels and bars. The
 * menu lists pass in level ids and widgets. Nothing is cached here, so each call shows the data as
 * it is at that moment.
 */
#include "menu/lists/saved_progress.h"

#include <fmt/format.h>

#include "menu/widgets/parts.h"
#include "player/player_data_manager.h"

namespace hn {

LevelRecord RecordOf(int levelId) {
  const LevelProgress& progress = Player().progress;
  return {.stars = progress.GetLevelProgress(levelId),
          .letters = progress.GetChallenge_1_Progress(levelId),
          .time = progress.GetChallenge_2_Progress(levelId),
          .noCrashes = progress.GetChallenge_3_Progress(levelId),
          .poster = progress.GetChallenge_4_Progress(levelId)};
}

int StarsOfLevels(int firstId, int lastId) {
  int stars = 0;
  // Both ends count, so ids 1 to 3 add three levels. A last id below the first gives 0.
  for (int id = firstId; id <= lastId; ++id) stars += Player().progress.GetLevelProgress(id);
  return stars;
}

void ShowLevelResult(mainMenuButton& button, int levelId) {
  const LevelRecord record = RecordOf(levelId);
  button.SetStars(record.stars);
  Hide(button._fullyCompletedIcon);  // The save may have been deleted or replaced.
  button.SetFullyCompleted(IsFullyCompleted(record));
}

void ShowTally(const Tally& done, int levels, Label& stars, Label& easy, Label& normal, Label& hard) {
  const auto show = [](Label& label, int part, int whole) { label.SetText(fmt::format("{0}/{1}", part, whole)); };
  const Tally full = FullTally(levels);
  show(stars, done.stars, full.stars);
  show(easy, done.easy, full.easy);
  show(normal, done.normal, full.normal);
  show(hard, done.hard, full.hard);
}

void ShowModeTotal(int done, int total, ProgressBar& bar, Label& percent, Object& exclamation) {
  percent.SetText(fmt::format("{}%", WholePercent(done, total)));
  // Both are made float before dividing, since whole numbers would give 0 until the mode is
  // complete: 3 of 30 has to give 0.1. The total must not be 0.
  bar.SetValue(static_cast<float>(done) / static_cast<float>(total));
  // The bar and the exclamation exclude each other: at 0 only the exclamation is active, from 1 on
  // only the bar.
  bar.Owner().SetActive(done != 0);
  exclamation.SetActive(done == 0);
}

}  // namespace hn
