#include "hud/screens/level_briefing.h"

#include "engine/ui/localization.h"

namespace hn {
namespace {

struct Wording {
  std::string place;
  std::string name;
  std::string description;
};

Wording WordingOf(const ActiveLevel& level) {
  const auto training = [&](const std::string& task) { return Wording{"", Localize("TrainingLabel"), task}; };
  const auto mode = [](const char* name, const char* task) { return Wording{"", Localize(name), Localize(task)}; };
  switch (level.kind) {
    case LevelKind::Tutorial: return mode("TutorialLabel", "DeliverThePalletsLabel");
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

}  // namespace

void LevelBriefing::Show(const ActiveLevel& level) const {
  const Wording wording = WordingOf(level);
  warehouseName->SetText(wording.place);
  levelName->SetText(wording.name);
  description->SetText(wording.description);
  emblem->picture = emblemOf(level);

  const bool hasChallenges = level.Is(LevelKind::Career) && !level.IsZen();
  descriptionContainer->SetActive(!hasChallenges);
  challengeContainer->SetActive(hasChallenges);
  if (!hasChallenges) return;
  challenges.Show(level);

  constexpr std::array kDifficultyKeys = {"NormalLabel", "HardLabel", "EasyLabel"};
  if (const auto index = static_cast<size_t>(level._currentDifficulty); index < kDifficultyKeys.size()) {
    difficulty->SetKey(kDifficultyKeys[index]);
    difficulty->color = difficultyColors[index];
  }
}

}  // namespace hn
