/*
 * Looks up pictures by id in a map built from the entry list on first use, and registers one
 * library with the application for the static calls.
 */
#include "hud/ui_sprites.h"

#include "engine/core/log.h"
#include "engine/scene/application.h"

namespace hn {

void UISpriteLibrary::Init() {
  if (_dict) return;
  _dict.emplace();
  for (const Entry& entry : sprites) {
    if (!entry.id.empty()) _dict->try_emplace(entry.id, entry.sprite);
  }
}

Picture UISpriteLibrary::Get(std::string_view id) {
  Init();
  const auto found = _dict->find(id);
  return found == _dict->end() ? Picture{} : found->second;
}

void UISprites::Init(std::shared_ptr<UISpriteLibrary> library) {
  if (library) library->Init();
  // A null library is stored too; Get then logs an error and returns an empty picture.
  App().Get<UISprites>()._lib = std::move(library);
}

Picture UISprites::Get(std::string_view id) {
  const auto& library = App().Get<UISprites>()._lib;
  if (library) return library->Get(id);
  log::Error("UISprites not initialized!");
  return {};
}

}  // namespace hn
