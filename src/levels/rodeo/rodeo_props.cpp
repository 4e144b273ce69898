/*
 * Turns movement, contacts and triggers into rodeo results on the HUD: a knocked pin or a ball in
 * the basket counts as a delivery, while a touched person, a ball on a wall or pallet, or an
 * entered zone fails the task. Each prop sets a flag before it reports, so it settles on one
 * outcome and ignores later events.
 */
#include "levels/rodeo/rodeo_props.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/animator.h"
#include "forklift/forklift_controller.h"
#include "levels/ambience/human_animated_base.h"
#include "levels/level_hud.h"
#include "levels/tags.h"
#include "player/missions/mission_manager.h"

namespace hn {
namespace {

constexpr float kPinKnockDistance = 0.05f;
constexpr float kSecondsInBasket = 2;

}  // namespace

void BowlingPin::OnUpdate() {
  // Watching the distance rather than contacts makes a pin count whatever moved it, another pin
  // included.
  if (_stopped || glm::distance(Owner().LocalPosition(), _initialPosition) <= kPinKnockDistance) return;
  _stopped = true;
  LevelHud::Find()->RegisterPalletDelivery();
}

void Basketball::OnContactEnter(const Contact& contact) {
  if (_stopped) return;
  if (contact.other.HasTag(tags::kWalls) || contact.other.HasTag(tags::kPallet)) {
    _stopped = true;
    Damp(0.5f);
    LevelHud::Find()->FailRodeoMode(Owner());
  } else if (contact.other.HasTag(tags::kRodeoTrash)) {
    // Trash only slows the ball; the flag stays clear, so the ball can still win or lose.
    Damp(1);
  }
}

void Basketball::OnTriggerEnter(Object& other) {
  if (_stopped || !other.HasTag(tags::kRodeoFinish)) return;
  _stopped = true;
  Damp(1);
  LevelHud::Find()->RegisterPalletDelivery();
  // The flag is already set, so a bounce against a wall during these two seconds cannot fail a won
  // round.
  CallLater("FinishRodeoLevel", kSecondsInBasket, [this] { FinishRodeoLevel(); });
}

void Basketball::Damp(float linear) {
  RigidBody& body = *Owner().Get<RigidBody>();
  body.linearDamping = linear;
  body.angularDamping = 0.05f;
}

void Basketball::FinishRodeoLevel() { LevelHud::Find()->AdBeforeSummary(false); }

// A figure walks the way it faces, so it stares at the forklift only while it stands.
void RodeoHuman::OnUpdate() {
  const auto* walker = Owner().GetInParents<HumanAnimatedBase>();
  if (walker && walker->IsWalking()) return;
  // The search repeats until it finds the HUD, and the handle is kept from then on.
  if (!_uiManager) _uiManager = LevelHud::Find();
  if (_uiManager && _uiManager->GetForklift()) TurnToFace(Owner(), _uiManager->GetForklift()->Owner().Position());
}

void RodeoHuman::OnTriggerEnter(Object& other) {
  if (_stopped || !tags::IsForkliftOrPallet(other)) return;
  _stopped = true;
  if (auto* walker = Owner().GetInParents<HumanAnimatedBase>()) walker->Deactivate();
  Animator& animator = *Owner().Get<Animator>();
  animator.SetBool("isWalking", false);
  animator.SetTrigger("9");
  TurnToFace(Owner(), other.Position());
  LevelHud::Find()->FailRodeoMode(Owner());
}

void DiscqualifyScript::OnFirstFrame() {
  if (Missions().powerUps.IsActive(POWERUP_NO_OBSTACLES)) Owner().SetActive(false);
}

void DiscqualifyScript::OnTriggerEnter(Object& other) {
  if (_fired || !other.HasTag(tags::kFinishCollider)) return;
  _fired = true;
  LevelHud::Find()->FailRodeoMode(Owner());
}

}  // namespace hn
