/*
 * Answers queries by testing the colliders one by one where their objects stand now, and passes
 * the fixed steps on to the simulation.
 */
#include "engine/physics/physics.h"

#include "engine/physics/simulation/simulation.h"

namespace hn {

Physics::Physics() : _simulation(std::make_unique<sim::Simulation>()) {}

// Defined here because unique_ptr needs the complete Simulation type to delete it.
Physics::~Physics() = default;

std::vector<Collider*> Physics::Colliders(const Filter& filter) const {
  std::vector<Collider*> colliders;
  for (const auto& piece : _simulation->Pieces()) {
    // A filter replaces the test for solid colliders, so one that accepts everything also returns
    // ghosts and triggers.
    if (filter ? filter(piece->Source()) : piece->IsSolid()) colliders.push_back(&piece->Source());
  }
  return colliders;
}

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, const Filter& filter) const {
  std::optional<RayHit> nearest;
  for (Collider* collider : Colliders(filter)) {
    // Each hit shortens the search: after one at 8 m, later colliders are tested only up to 8 m.
    // The hn:: is needed because the member of the same name hides the free function.
    const auto hit = hn::Raycast(collider->Placed(), origin, direction, nearest ? nearest->distance : maxDistance);
    if (hit) nearest = RayHit{collider, origin + direction * hit->distance, hit->normal, hit->distance};
  }
  return nearest;
}

std::vector<Collider*> Physics::Overlapping(const PlacedShape& volume, const Filter& filter) const {
  const Bounds bounds = volume.GetBounds();
  std::vector<Collider*> colliders = Colliders(filter);
  std::erase_if(colliders, [&](const Collider* collider) {
    const PlacedShape placed = collider->Placed();
    // The bounds rule out distant colliders before the exact test runs.
    return !placed.GetBounds().Overlaps(bounds) || !Overlap(placed, volume);
  });
  return colliders;
}

void Physics::BeforeFixedStep() { _simulation->StartStep(); }

void Physics::FixedStep() { _simulation->Step(); }

void Physics::AfterFixedSteps(float blend) { _simulation->Blend(blend); }

}  // namespace hn
