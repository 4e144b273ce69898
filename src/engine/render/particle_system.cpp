/*
 * Simulates short-lived specks on the CPU and draws them as one mesh. Emit adds particles in world
 * space, up to a cap. OnLateUpdate ages and moves them, drops the dead and then emits what the
 * steady rate owes. Submit builds a triangle fan around every particle, turned to the camera. Stop
 * ends the steady supply while living particles run on; Clear removes them at once.
 */
#include "engine/render/particle_system.h"

#include "engine/render/draw_list.h"
#include "engine/scene/application.h"

namespace hn {
namespace {

// For one system. Particles beyond it are dropped, not owed for later.
constexpr size_t kMostParticles = 1500;

// Transparent's material is copied before its palette flag is cleared, so that the original keeps
// its own. False picks Alpha, true Additive.
const MaterialRef& ParticleMaterial(bool additive) {
  const auto make = [](Material::Blend blend) -> MaterialRef {
    auto material = std::make_shared<Material>(*Material::Transparent(blend));
    material->usesPalette = false;
    return material;
  };
  static const MaterialRef materials[] = {make(Material::Blend::Alpha), make(Material::Blend::Additive)};
  return materials[additive];
}

/// A particle is a fan of triangles: no texture to read, and no clear corners to blend.
struct Fan {
  uint32_t corners;
  float innerRadius;  ///< Of every other corner.
  float rimAlpha;
};

// Soft fades from an opaque hub to a clear rim. Star pulls every other one of 8 corners in to
// 0.32, which leaves four points.
Fan FanOf(ParticleSettings::Shape shape) {
  using enum ParticleSettings::Shape;
  switch (shape) {
    case Soft: return {8, 1, 0};
    case Square: return {4, 1, 1};
    case Star: return {8, 0.32f, 1};
    case Puff: break;
  }
  return {7, 1, 1};
}

}  // namespace

void ParticleSystem::Play() {
  _playing = true;
  Emit(settings.burst);
}

float ParticleSystem::Between(float low, float high) {
  return Lerp(low, high, static_cast<float>(_random()) / static_cast<float>(std::minstd_rand::max()));
}

void ParticleSystem::Emit(int count) {
  const auto draw = [this](Vec2 range) { return Between(range.x, range.y); };
  for (; count > 0 && _particles.size() < kMostParticles; --count) {
    // The cosine of the angle off the up axis, drawn evenly, spreads directions evenly over the
    // cap of a sphere. A spread of 30 gives 0.866 to 1, and 180 gives -1 to 1.
    const float rise = Between(std::cos(Radians(settings.spread)), 1), heading = Between(0, 2 * kPi);
    const float reach = std::sqrt(std::max(1 - rise * rise, 0.f));
    const Vec3 direction(reach * std::sin(heading), rise, reach * std::cos(heading));
    const Vec3 offset = settings.area * Vec3{Between(-.5f, .5f), Between(-.5f, .5f), Between(-.5f, .5f)};
    // Place and velocity are fixed in world space at birth, so an object that moves on leaves its
    // particles behind.
    _particles.push_back(
        {.position = Owner().TransformPoint(offset),
         .velocity = Owner().Rotation() * direction * draw(settings.speed),
         .color = settings.colors.empty() ? kWhite : settings.colors[_random() % settings.colors.size()],
         .age = 0,
         .life = draw(settings.life),
         .size = draw(settings.size),
         .angle = Between(0, 360),
         .spin = Between(-settings.spin, settings.spin)});
  }
}

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  // Seeded before Play, whose burst already draws from the generator.
  _random.seed(static_cast<uint32_t>(Time().frame) * 7919 + static_cast<int>(glm::length(Owner().Position()) * 997));
  if (settings.playsOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  Stop();
  Clear();
}

void ParticleSystem::OnLateUpdate() {
  const float seconds = settings.realTime ? Time().realDelta : Time().delta;
  // With exp, two half steps slow a particle as much as one whole step. Drag 1 keeps about 0.37 of
  // the speed over a second.
  const float keptSpeed = std::exp(-settings.drag * seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * keptSpeed - kUp * (settings.gravity * seconds);
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });

  if (!_playing) return;
  // Checked before the steady rate emits, so a system that starts without a burst would end here
  // at its first update.
  if (destroysOwnerWhenDone && _particles.empty()) return Owner().Destroy();
  // The fraction is carried over: a rate of 90 at 60 frames a second owes 1.5 a frame, so 1
  // particle comes, then 2.
  _owed += settings.rate * seconds;
  const int due = static_cast<int>(_owed);
  _owed -= static_cast<float>(due);
  Emit(due);
}

void ParticleSystem::Submit(DrawList& list) {
  if (_particles.empty()) return;
  const Fan fan = FanOf(settings.shape);
  const Vec3 right = list.CameraRotation() * kRight, up = list.CameraRotation() * kUp;

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  for (const Particle& particle : _particles) {
    const float aged = particle.age / particle.life;
    // Grows from 0.3 of its size to full in the first 0.06 seconds, so that it does not pop up.
    const float swelling = Clamp01(0.3f + particle.age * 12);
    const float radius = particle.size / 2 * Lerp(1.f, settings.growth, aged) * swelling;
    // Full until 60% of its life has gone, then a straight fade: half at 80%.
    const float alpha = particle.color.a * settings.alpha * Clamp01((1 - aged) * 2.5f);
    const Rgba8 rim = Rgba8::From(particle.color.WithAlpha(alpha * fan.rimAlpha));

    const auto hub = static_cast<uint32_t>(vertices.size());
    vertices.push_back({.position = particle.position, .tint = Rgba8::From(particle.color.WithAlpha(alpha))});
    for (uint32_t corner = 0; corner < fan.corners; ++corner) {
      const float angle = Radians(particle.angle + particle.spin * particle.age + 360.f * corner / fan.corners);
      const Vec3 spoke = (right * std::sin(angle) + up * std::cos(angle)) * (corner % 2 ? fan.innerRadius : 1);
      vertices.push_back({.position = particle.position + spoke * radius, .tint = rim});
      // The remainder closes the fan: with 4 corners, the last triangle is hub, hub + 4, hub + 1.
      indices.insert(indices.end(), {hub, hub + 1 + corner, hub + 1 + (corner + 1) % fan.corners});
    }
  }
  const auto mesh = std::make_shared<Mesh>(std::move(vertices), std::move(indices));
  list.Add({mesh, ParticleMaterial(settings.additive), false}, Mat4(1));
}

ParticleSystem& AddParticles(Object& object, std::string_view effect) {
  return object.Add<ParticleSystem>(ParticleSettings::Named(effect));
}

}  // namespace hn
