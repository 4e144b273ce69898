/*
 * A contact with anything but a wall arms the obstacle, and a contact step that then finds it more
 * than 0.05 from its starting local position reports the crash to the HUD and collects the linked
 * object.
 */
#include "levels/props/time_penalty_on_collision.h"

#include "levels/level_hud.h"
#include "levels/tags.h"
#include "player/missions/mission_manager.h"

namespace hn {
namespace {

constexpr float kKnockDistance = 0.05f;

}  // namespace

void TimePenaltyOnCollision::OnFirstFrame() {
  _initialPosition = Owner().LocalPosition();
  if (!_NonDestroyableByPowerUp && Missions().powerUps.IsActive(POWERUP_NO_OBSTACLES)) Owner().SetActive(false);
}

void TimePenaltyOnCollision::OnContactEnter(const Contact& contact) { _active |= !contact.other.HasTag(tags::kWalls); }

void TimePenaltyOnCollision::OnContactStay(const Contact& contact) {
  if (!_active || contact.other.HasTag(tags::kWalls)) return;
  if (glm::distance(Owner().LocalPosition(), _initialPosition) <= kKnockDistance) return;
  // Disarmed before the report, so the steps that follow cost nothing until a new contact arms it
  // again.
  _active = false;
  if (LevelHud* hud = LevelHud::Find()) hud->OnCrash(Owner(), _penalty);
  if (_co) _co->CollectItem();
  if (!_dontDestroyMe) Owner().SetActive(false);
}

}  // namespace hn
