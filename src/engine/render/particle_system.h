#pragma once

#include <random>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/drawable.h"

namespace hn {

/// An effect. Each particle draws its value of a Vec2 setting from between x and y.
struct ParticleSettings {
  enum class Shape { Puff, Soft, Square, Star };

  Shape shape = Shape::Puff;
  bool additive = false;
  int burst = 0;        ///< Particles at each Play.
  float rate = 0;       ///< Particles a second while playing.
  Vec2 life{1, 1};      ///< Seconds.
  Vec2 size{.2f, .2f};  ///< Metres across, at birth.
  float growth = 1;     ///< Size at death over size at birth.
  Vec2 speed{1, 1};     ///< Metres a second.
  float spread = 30;    ///< Degrees off the object's up axis; 180 is every way.
  Vec3 area{0};         ///< The box around the object in which particles are born.
  float gravity = 0;    ///< Downward acceleration.
  float drag = 0;       ///< Share of the speed lost in a second.
  float spin = 0;       ///< Fastest turn, degrees a second.
  float alpha = 1;
  std::vector<Color> colors{{1, 1, 1, 1}};
  bool playsOnEnable = true;
  bool realTime = false;  ///< Runs on while the game is paused.

  /// An effect of assets/particles.txt. Throws ContentError when there is none of that name.
  static const ParticleSettings& Named(std::string_view name);
};

/// Camera-facing specks that live in world space.
class ParticleSystem : public Drawable {
public:
  explicit ParticleSystem(ParticleSettings effect = {}) : settings(std::move(effect)) {}

  ParticleSettings settings;
  /// Destroys its object once it has played and every particle has run out. For bursts with no steady rate.
  bool destroysOwnerWhenDone = false;

  /// Emits the burst, and from now on the steady rate.
  void Play();
  /// Lets the living particles run out.
  void Stop() { _playing = false; }
  void Clear() { _particles.clear(); }
  void Emit(int count);
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  void Submit(DrawList& list) override;

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float age, life, size, angle, spin;
  };

  float Between(float low, float high);

  std::vector<Particle> _particles;
  // Its own generator: effects, which depend on the quality level, must not change the course of a run.
  std::minstd_rand _random;
  float _owed = 0;
  bool _playing = false;
};

/// Adds an effect of assets/particles.txt to `object`.
ParticleSystem& AddParticles(Object& object, std::string_view effect);

}  // namespace hn
