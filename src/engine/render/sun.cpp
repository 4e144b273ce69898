/*
 * Keeps the enabled suns listed in Graphics in the order they came on, and gives a sun's light
 * with the direction of its object's forward axis.
 */
#include "engine/render/sun.h"

#include "engine/render/graphics.h"
#include "engine/scene/application.h"

namespace hn {

Lighting Lighting::Studio() {
  return {.direction = {-0.42f, -0.66f, -0.62f}, .sky = {0.78f, 0.81f, 0.88f}, .ground = {0.70f, 0.67f, 0.68f}};
}

Lighting Sun::Current() const {
  Lighting current = light;
  current.direction = Owner().Forward();
  return current;
}

void Sun::OnEnable() { App().Get<Graphics>()._suns.push_back(this); }

void Sun::OnDisable() { std::erase(App().Get<Graphics>()._suns, this); }

}  // namespace hn
