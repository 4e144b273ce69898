#include "hud/hud_helpers.h"

#include "engine/tween/tween.h"
#include "player/player_data_manager.h"

namespace hn {

void SetActiveSafe(Object* object, bool active) {
  if (object) object->SetActive(active);
}

void SetActiveSafe(const Objects& objects, bool active) {
  for (Object* object : objects) SetActiveSafe(object, active);
}

void ToggleScreen(Object& screen) { screen.SetActive(!screen.IsActive()); }

void SlideTo(Object& object, Vec3 position, float seconds, Ease ease) {
  KillTweens(object);
  TweenLocalPosition(object, position, seconds).SetEase(ease);
}

void Blink(Label& label, Color flash, Color base) {
  KillTweens(label);
  label.color = flash;
  TweenValue(label, flash, base, 0.5f, [&label](Color color) { label.color = color; }).SetEase(Ease::InQuad);
}

std::string StruckThrough(const std::string& text) { return "[s]" + text + "[/s]"; }

int Setting(PlayerSetting setting) { return Player().settings.GetPlayerSettings(setting); }

void SetSetting(PlayerSetting setting, int value) { Player().settings.ChangePlayerSettings(setting, value); }

}  // namespace hn
