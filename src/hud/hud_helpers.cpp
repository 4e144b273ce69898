/*
 * Small helpers that the HUD shares for visibility, tweens, time texts and player settings. The
 * tween helpers stop what already runs on the object before they start, so that two tweens don't
 * fight over one value.
 */
#include "hud/hud_helpers.h"

#include "core/texts.h"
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
  StopTweens(object);
  TweenLocalPosition(object, position, seconds).Eased(ease);
}

void Blink(Label& label, Color flash, Color base) {
  StopTweens(label.Owner());
  label.color = flash;
  // The callback holds the label by reference, so the label has to live as long as the tween.
  TweenValue(label.Owner(), flash, base, 0.5f, [&label](Color color) { label.color = color; }).Eased(Ease::InQuad);
}

void FadeTo(Widget& widget, float alpha, float seconds) {
  StopTweens(widget.Owner());
  // Starts from the present alpha, so a fade that replaces another one doesn't jump.
  TweenValue(widget.Owner(), widget.alpha, alpha, seconds, [&widget](float value) { widget.alpha = value; });
}

std::string StruckThrough(const std::string& text) { return "[s]" + text + "[/s]"; }

std::string ConvertFloatToTime(float seconds) { return ClockText(seconds); }

std::string WithinTime(const std::string& task, float limit, TimeOrder order) {
  constexpr int kJapanese = 11;
  constexpr int kChinese = 12;
  const int language = Setting(SETTING_LANGUAGE);
  const bool timeFirst = order == TimeOrder::AsTheLanguageReads && (language == kJapanese || language == kChinese);
  const std::string time = ConvertFloatToTime(limit);
  // When the time comes first, no space is put between: "01:05" and the task are joined directly.
  // Otherwise the task, a space and "01:05" follow each other.
  return timeFirst ? time + task : task + " " + time;
}

int Setting(PlayerSetting setting) { return Player().settings.GetPlayerSettings(setting); }

void SetSetting(PlayerSetting setting, int value) { Player().settings.ChangePlayerSettings(setting, value); }

}  // namespace hn
