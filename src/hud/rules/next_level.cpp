/*
 * Finds the level that follows a given one, the scene that holds it and the menu list to return
 * to. LevelAfter chooses its rule by scene name: a numbered series steps on within its scene,
 * random delivery takes the warehouse it is given, and any remaining scene is looked up in the
 * campaign by level id. The answer is only handed back, so the caller has to store it.
 */
#include "hud/rules/next_level.h"

#include "player/campaign.h"

namespace hn {
namespace {

constexpr int kLastSeasonalReturnId = 171;
constexpr int kLastRodeoReturnId = 184;

std::optional<LevelAddress> NextInSeries(const LevelAddress& level, int lastNumber, int idBase) {
  if (level.resourcesLevel >= lastNumber) return std::nullopt;
  const int number = level.resourcesLevel + 1;
  // The base lies one below the id of the series' first level: number 3 is followed by number 4
  // with id base + 4.
  return LevelAddress{level.resourcesScene, number, idBase + number};
}

std::optional<LevelAddress> NextInCareer(int levelId) {
  const std::optional<int> index = CampaignIndex(levelId);
  if (!index) return std::nullopt;
  // For the campaign's last level the rest is empty, so the loop does not run and there is no next
  // level.
  for (const LevelRef& next : Campaign().subspan(*index + 1)) {
    if (IsWarehouseUnlockedBySceneId(next.SceneId)) {
      return LevelAddress{std::to_string(next.SceneId), next.ResourcesLevelId, next.LevelId};
    }
  }
  return std::nullopt;
}

int ReturnCodeOfLevelId(int levelId) {
  // A campaign level returns its own scene id as the code. This lookup comes first, so the id
  // ranges below sort only levels outside the campaign.
  if (const std::optional<int> index = CampaignIndex(levelId)) return Campaign()[*index].SceneId;
  if (levelId <= GetSpecialBaseOffset(Season::Winter) || levelId > kLastRodeoReturnId) return kReturnHome;
  // Ids up to 171 are seasonal, 172 to 184 are rodeo.
  return levelId <= kLastSeasonalReturnId ? kReturnSeasonal : kReturnRodeo;
}

}  // namespace

bool IsLevelCompleted(const LevelAddress& level, int progress) {
  // Progress 1 completes a career level but not a training, which needs 2.
  return progress > (level.resourcesScene == "training" ? 1 : 0);
}

bool IsWarehouseUnlockedBySceneId(int warehouse) { return warehouse >= 1 && warehouse <= kWarehouseCount; }

std::optional<LevelAddress> LevelAfter(const LevelAddress& level, int randomWarehouse) {
  const std::string& scene = level.resourcesScene;
  if (scene == "tutorial") {
    return LevelAddress{FIRST_CAREER_SCENE_ID, FIRST_CAREER_RESOURCES_LEVEL_ID, FIRST_CAREER_LEVEL_ID};
  }
  if (scene == "training") return NextInSeries(level, kTrainingLastLevel, kTrainingIdBase);
  if (const Season season = SeasonOfScene(scene); season != Season::None) {
    return NextInSeries(level, SPECIAL_LEVELS_LAST_INDEX, GetSpecialBaseOffset(season));
  }
  if (scene == "rodeo") return NextInSeries(level, RODEO_LAST_LEVEL, kRodeoIdBase);
  if (scene == "survival") return NextInSeries(level, SURVIVAL_LAST_LEVEL, kSurvivalIdBase);
  if (scene == "random") return LevelAddress{scene, randomWarehouse, kRandomLevelId};
  return NextInCareer(level.levelId);
}

std::string SceneOf(const LevelAddress& level) {
  const std::string& scene = level.resourcesScene;
  if (scene == "rodeo") return "r_" + std::to_string(level.resourcesLevel);
  if (scene == "survival" || scene == "random") return std::to_string(level.resourcesLevel);
  return scene == "tutorial" ? "0" : scene;
}

int ReturnCodeFor(LevelKind kind, int levelId) {
  switch (kind) {
    case LevelKind::Sandbox:
    case LevelKind::Random: return kReturnPlayMenu;
    case LevelKind::CheckpointTraining: return kReturnDrivingTrainings;
    case LevelKind::PalletsTraining: return kReturnPalletTrainings;
    case LevelKind::ForkTraining:
    case LevelKind::TimeTraining:
    case LevelKind::CrashTraining: return kReturnChallengeTrainings;
    case LevelKind::Survival: return kReturnSurvival;
    case LevelKind::Rodeo: return kReturnRodeo;
    case LevelKind::Career:
    case LevelKind::Tutorial: break;
  }
  // Seasonal levels arrive here as Career, so only the id can tell them from the campaign.
  return ReturnCodeOfLevelId(levelId);
}

}  // namespace hn
