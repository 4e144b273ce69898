#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/ease.h"
#include "engine/ui/label.h"
#include "player/player_settings.h"

namespace hn {

using Objects = std::vector<Handle<Object>>;

/// Shows or hides objects, skipping those that are missing.
void SetActiveSafe(Object* object, bool active);
void SetActiveSafe(const Objects& objects, bool active);
/// Hides a shown object, and shows a hidden one.
void ToggleScreen(Object& screen);

/// Moves a widget to a local position, in place of any slide that it is on.
void SlideTo(Object& object, Vec3 position, float seconds, Ease ease = Ease::OutQuad);

void FadeTo(Widget& widget, float alpha, float seconds);

/// Gives a label the colour `flash` and lets it fade back to `base`.
void Blink(Label& label, Color flash, Color base);

std::string StruckThrough(const std::string& text);

/// "01:05".
std::string ConvertFloatToTime(float seconds);
/// Where a time limit goes beside its task. Japanese and Chinese put it first, but only on the start pop-up and in the
/// notices of a time completed; the other lists keep it after the task.
enum class TimeOrder { AfterTask, AsTheLanguageReads };
std::string WithinTime(const std::string& task, float limit, TimeOrder order);

int Setting(PlayerSetting setting);
void SetSetting(PlayerSetting setting, int value);

}  // namespace hn
