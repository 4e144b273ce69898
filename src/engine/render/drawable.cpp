/*
 * Keeps drawables registered with Graphics while they are enabled, and sets the layers of a whole
 * tree of objects.
 */
#include "engine/render/drawable.h"

#include "engine/render/graphics.h"
#include "engine/scene/application.h"

namespace hn {

void Drawable::OnEnable() { App().Get<Graphics>().Add(*this); }

void Drawable::OnDisable() { App().Get<Graphics>().Remove(*this); }

void SetLayers(Object& root, Layers layers) {
  for (Drawable* drawable : root.GetAllInChildren<Drawable>(Search::All)) drawable->layers = layers;
}

}  // namespace hn
