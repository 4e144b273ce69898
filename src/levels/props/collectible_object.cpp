/*
 * Puts a collectible on offer, draws it to a magnet and hands it to the HUD once. The first frame
 * picks the look and withdraws an item that the difficulty or earlier progress rules out. After
 * that a contact collects it, while a magnet's trigger sets a target that the fixed step moves
 * towards.
 */
#include "levels/props/collectible_object.h"

#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/scene/application.h"
#include "levels/delivery/level_manager.h"
#include "levels/tags.h"
#include "player/missions/mission_manager.h"
#include "player/player_data_manager.h"
#include "player/sound_manager.h"

namespace hn {
namespace {

/// Long enough for the animation of the collected item.
constexpr float kVanishSeconds = 0.6f;

}  // namespace

void CollectibleObject::OnFirstFrame() {
  ChooseLook();
  if (Missions().powerUps.IsActive(POWERUP_MAGNET) || Player().run.bonuses.Magnet()) SetMagnetic();
  auto* collider = Owner().Get<Collider>();
  if (collider && collider->Kind() == ColliderKind::Trigger) collider->SetKind(ColliderKind::Ghost);
  if (!IsOnOffer()) DestroyItem();
}

void CollectibleObject::ChooseLook() {
  const Object& looks = Owner().Child(0);
  if (_childEnable < 0 || _childEnable >= looks.ChildCount()) return;
  // Only look 0 is switched off, so the scene must start with no other look on. With three looks,
  // -1 and 3 change nothing, and 0 goes off and on again.
  looks.Child(0).SetActive(false);
  looks.Child(_childEnable).SetActive(true);
}

bool CollectibleObject::IsOnOffer() const {
  const Difficulty difficulty = Player().settings.GetDifficulty();
  if (_thisIsSafetyPoster) {
    const bool found = Player().progress.GetChallenge_4_Progress(Player().run.LevelId()) > 0;
    return !found && difficulty != Difficulty::Easy && difficulty != Difficulty::Zen;
  }
  const LevelManager* level = LevelManager::Find();
  // Zen keeps its letters only in scene "0" and on a level marked _thisIsChallengesTrainingFork.
  return difficulty != Difficulty::Zen || Scenes().ActiveName() == "0" ||
         (level && level->_thisIsChallengesTrainingFork);
}

void CollectibleObject::SetMagnetic() {
  _isMagnetic = true;
  if (_magnetCollider) _magnetCollider->SetActive(true);
}

void CollectibleObject::OnContactEnter(const Contact& contact) {
  const Object& other = contact.other;
  if (tags::IsForkliftOrPallet(other) || other.HasTag(tags::kMagnet) || other.HasTag(tags::kPhysicalObject) ||
      other.HasTag(tags::kOperator)) {
    CollectItem();
  }
}

void CollectibleObject::OnTriggerEnter(Object& other) {
  if (other.HasTag(tags::kMagnetReach)) StartMovingToForklift(other);
}

void CollectibleObject::OnFixedStep() {
  // The target may be set without a magnet, so _isMagnetic decides; a collected item stays put for
  // its animation.
  if (!_isMagnetic || !_targetTransform || _collected) return;
  Owner().SetPosition(MoveTowards(Owner().Position(), _targetTransform->Position(), MagneticMoveSpeed * kFixedStep));
}

void CollectibleObject::CollectItem() {
  LevelHud* hud = LevelHud::Find();
  // A second touch during the vanishing delay counts for nothing, and without a HUD the item stays
  // collectible.
  if (_collected || !hud) return;
  _collected = true;
  _thisIsSafetyPoster ? hud->CompletePostersChallenge() : hud->CollectLetters(_collectibleName);

  if (auto* animator = Owner().Get<Animator>()) animator->SetBool("Collected", true);
  if (auto* collider = Owner().Get<Collider>()) collider->SetEnabled(false);
  Sound().PlaySelectedSound(_collectSound, 0);
  if (Object* effect = hud->IsWinterLevel() ? _CollectFXBlue : _CollectFX) {
    // Detached, the effect outlives the item's object, which is switched off 0.6 s later.
    effect->SetParent(nullptr);
    effect->SetActive(true);
  }
  CallLater("DestroyItem", kVanishSeconds, [this] { DestroyItem(); });
}

}  // namespace hn
