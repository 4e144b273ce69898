/*
 * Words a level for the start pop-up and the pause screen. Both entry points take their texts from
 * WordingOf, write the names, and then put up one of three parts: the challenge list, the
 * description or the logo. They differ in which levels get the list: the start shows it for
 * trainings and for the career even in zen, the pause only for the career outside zen.
 */
#include "hud/screens/level_briefing.h"

#include "engine/ui/localization.h"

namespace hn {

LevelBriefing::Wording LevelBriefing::WordingOf(const ActiveLevel& level) {
  // Takes finished text, because some tasks come from the level itself; the helper below takes
  // keys and looks them up.
  const auto training = [&](const std::string& task) { return Wording{"", Localize("TrainingLabel"), task}; };
  const auto mode = [](const char* name, const char* task) { return Wording{"", Localize(name), Localize(task)}; };
  switch (level.kind) {
    case LevelKind::Tutorial: return {"", Localize("TutorialLabel"), ""};
    case LevelKind::Rodeo: return {"", Localize("ForkliftRodeoGameMode"), level.Objective()};
    case LevelKind::Sandbox: return mode("SandboxMode", "SandboxModeDescription");
    case LevelKind::Survival: return mode("SurvivalLabel", "UI_PalletPressureModeDescriptionInGame");
    case LevelKind::Random: return mode("RandomDeliveryMode", "RandomDeliveryModeDescription");
    case LevelKind::ForkTraining: return training(Localize("ChallengeName1LongLabel"));
    case LevelKind::CrashTraining: return training(Localize("ChallengeName3LongLabel"));
    case LevelKind::CheckpointTraining:
    case LevelKind::PalletsTraining:
    case LevelKind::TimeTraining: return training(level.Objective());
    case LevelKind::Career: break;
  }
  return {level.WarehouseName(), level.LevelName(), level.Objective()};
}

void LevelBriefing::ShowOnStart(const ActiveLevel& level) const {
  Wording wording = WordingOf(level);
  if (IsTraining(level.kind)) {
    // The task heads the list, in the place of the warehouse that a lesson has not.
    wording.place = wording.description;
    // Makes Name use the task color instead of the place color.
    wording.placeIsTask = true;
  } else if (!level.Is(LevelKind::Career)) {
    return ShowDescription(level, wording);
  }
  Name(wording);
  ShowChallenges(level, TimeOrder::AsTheLanguageReads);
}

void LevelBriefing::ShowOnPause(const ActiveLevel& level) const {
  const Wording wording = WordingOf(level);
  // The tutorial's wording has no description to show, so it is handled before the general case.
  if (level.Is(LevelKind::Tutorial)) {
    Name(wording);
    return ShowOnly(logo);
  }
  // Trainings end up here too, so on pause their task stands in the description and the place
  // stays empty.
  if (!level.Is(LevelKind::Career) || level.IsZen()) return ShowDescription(level, wording);
  Name(wording);
  ShowChallenges(level, TimeOrder::AfterTask);
}

void LevelBriefing::Name(const Wording& wording) const {
  warehouseName->SetText(wording.place);
  warehouseName->color = wording.placeIsTask ? taskColor : placeColor;
  levelName->SetText(wording.name);
}

void LevelBriefing::ShowChallenges(const ActiveLevel& level, TimeOrder order) const {
  ShowOnly(challengeContainer);
  challenges.Show(level, order);

  // The career names the difficulty that its locks go by. A lesson's list is headed by its task, and zen locks nothing.
  constexpr std::array kDifficultyKeys = {"NormalLabel", "HardLabel", "EasyLabel"};
  const auto index = static_cast<size_t>(level._currentDifficulty);
  // The range check also keeps a difficulty without a key from reading past either array; the
  // label is then blanked, so no earlier text remains.
  if (!level.Is(LevelKind::Career) || index >= kDifficultyKeys.size()) return difficulty->SetText("");
  difficulty->SetKey(kDifficultyKeys[index]);
  difficulty->color = difficultyColors[index];
}

void LevelBriefing::ShowDescription(const ActiveLevel& level, const Wording& wording) const {
  Name(wording);
  ShowOnly(descriptionContainer);
  description->SetText(wording.description);
  emblem->picture = emblemOf(level);
}

void LevelBriefing::ShowOnly(const Object* shown) const {
  for (Object* part : {challengeContainer.Get(), descriptionContainer.Get(), logo.Get()}) {
    // Parts that are not set are skipped, and the others are switched off in the same pass.
    if (part) part->SetActive(part == shown);
  }
}

}  // namespace hn
