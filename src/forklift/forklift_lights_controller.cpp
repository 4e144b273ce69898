/*
 * Switches a set of light cards by driving the opacity of their materials, and separately pulses
 * the colour of a single renderer. SetOn is the way in for every change: it swaps materials, finds
 * out which property holds the opacity, stops running fades and then sets or fades the cards. A
 * fade to on can end in a flicker, and a fade to off ends by disabling the cards.
 */
#include "forklift/forklift_lights_controller.h"

#include <algorithm>
#include <cmath>

#include "player/player_data_manager.h"

namespace hn {
namespace {

using DriveMode = ForkliftLightsController::DriveMode;

constexpr std::string_view kOpacity = "_Opacity";
constexpr std::string_view kTintColor = "_TintColor";
constexpr std::string_view kColor = "_Color";

std::string_view PropertyOf(DriveMode mode) {
  return mode == DriveMode::OpacityFloat ? kOpacity : mode == DriveMode::TintAlpha ? kTintColor : kColor;
}

std::string_view NameOf(DriveMode mode) {
  return mode == DriveMode::OpacityFloat ? "OpacityFloat" : mode == DriveMode::TintAlpha ? "TintAlpha" : "ColorAlpha";
}

}  // namespace

void ForkliftLightsController::OnCreate() {
  // An instant change does not write _lightsWasOn, so the choice kept for the run is still intact
  // when the next line reads it.
  SetOn(false, true);
  if (Player().run._lightsWasOn) CallLater("TurnTheLightsAfterInitialDelay", 2, [this] { SetOn(true, false); });
}

void ForkliftLightsController::SetOn(bool on, bool instant) {
  // Asking for the present state does nothing, unless instant is set, which applies it afresh.
  if (on == _isOn && !instant) return;
  _isOn = on;
  if (_extraOnObject) _extraOnObject->SetActive(on);
  // The cards are enabled even when switching off, or the fade-out could not be seen.
  EnableCards(true);
  if (const MaterialRef& material = on ? _lightsOnMaterial : _lightsOffMaterial) {
    for (MeshRenderer* card : Cards()) card->SetSharedMaterial(material);
  }
  // Has to follow the material swap, since the new material may keep its opacity in another
  // property.
  DetectMode();
  StopFades();

  if (instant) {
    SetAll(on ? _on : _off);
    EnableCards(on);
    return;
  }
  if (on) {
    FadeAll(_on, _fadeIn, [this] { Flicker(); });
  } else {
    FadeAll(_off, _fadeOut, [this] { EnableCards(false); });
  }
  Player().run._lightsWasOn = on;
}

std::vector<MeshRenderer*> ForkliftLightsController::Cards() const {
  std::vector<MeshRenderer*> cards(_lightCards.begin(), _lightCards.end());
  std::erase(cards, nullptr);
  return cards;
}

void ForkliftLightsController::EnableCards(bool enabled) {
  for (MeshRenderer* card : Cards()) card->SetEnabled(enabled);
}

void ForkliftLightsController::DetectMode() {
  _mode = DriveMode::OpacityFloat;
  const std::vector<MeshRenderer*> cards = Cards();
  if (cards.empty()) return;
  const Material& material = cards.front()->OwnMaterial();
  // The first match in this order wins, and the first card decides for all. If none matches,
  // OpacityFloat stays and SetOpacity skips the cards, as they lack the property.
  for (const DriveMode mode : {DriveMode::OpacityFloat, DriveMode::TintAlpha, DriveMode::ColorAlpha}) {
    if (!material.HasProperty(PropertyOf(mode))) continue;
    _mode = mode;
    break;
  }
  if (!_debug) return;
  log::Info("[Lights] shader={} driveMode={} hasOpacity={} hasTint={} hasColor={}", material.lit ? "lit" : "unlit",
            NameOf(_mode), material.HasProperty(kOpacity), material.HasProperty(kTintColor),
            material.HasProperty(kColor));
}

float ForkliftLightsController::Opacity(const Material& material) const {
  return _mode == DriveMode::OpacityFloat ? material.GetFloat(kOpacity, 1) : material.GetColor(PropertyOf(_mode)).a;
}

void ForkliftLightsController::SetOpacity(Material& material, float opacity) const {
  const std::string_view property = PropertyOf(_mode);
  if (!material.HasProperty(property)) return;
  if (_mode == DriveMode::OpacityFloat) {
    material.SetFloat(property, Clamp01(opacity));
  } else {
    material.SetColor(property, material.GetColor(property).WithAlpha(Clamp01(opacity)));
  }
}

void ForkliftLightsController::SetAll(float opacity) {
  for (MeshRenderer* card : Cards()) SetOpacity(card->OwnMaterial(), opacity);
}

void ForkliftLightsController::FadeAll(float target, float duration, std::function<void()> onComplete) {
  for (const Handle<MeshRenderer> card : Cards()) {
    const float start = Opacity(card->OwnMaterial());
    if (_debug) {
      log::Info("[Lights] Fade card#{} start={:.2f} -> {:.2f} dur={:.2f} mode={}", _fadeTweens.size(), start, target,
                duration, NameOf(_mode));
    }
    const auto apply = [this, card](float opacity) {
      // The card is held by handle and tested on each call, because it may be destroyed while the
      // fade runs.
      if (card) SetOpacity(card->OwnMaterial(), opacity);
    };
    // The floor of 0.001 keeps the duration above zero even when the fade time is set to 0.
    _fadeTweens.push_back(TweenValue(Owner(), start, Clamp01(target), std::max(duration, 0.001f), apply).InRealTime());
  }
  // All fades are equally long, so the one that was started last ends last.
  if (_fadeTweens.empty()) return onComplete();
  _fadeTweens.back().OnComplete(std::move(onComplete));
}

void ForkliftLightsController::Flicker() {
  if (!_flickerOnEnable) return;
  if (_debug) {
    log::Info("[Lights] Flicker count={} step={:.2f} low={:.2f} high={:.2f}", _flickerCount, _flickerStep, _flickerLow,
              _on);
  }
  _flickerSeq = TweenSequence(Owner()).InRealTime();
  // Each round dips to _flickerLow and returns to _on, so the lights end fully on. Two rounds of
  // 0.05-second steps take 0.2 seconds.
  for (int i = 0; i < _flickerCount; ++i) {
    _flickerSeq.ThenCall([this] { SetAll(_flickerLow); }).ThenWait(_flickerStep);
    _flickerSeq.ThenCall([this] { SetAll(_on); }).ThenWait(_flickerStep);
  }
}

void ForkliftLightsController::StopFades() {
  // Emptying the list matters as well: FadeAll hangs its follow-up on the last entry, which must
  // belong to the new fade.
  for (const Tween& fade : std::exchange(_fadeTweens, {})) fade.Stop();
  _flickerSeq.Stop();
}

void AdditivePulseTest::OnCreate() {
  _renderer = Owner().Get<MeshRenderer>();
  _property = _renderer->SharedMaterial()->HasProperty(kTintColor) ? kTintColor : kColor;
  SetIntensity(1);
}

void AdditivePulseTest::OnUpdate() {
  // Maps the sine from -1..1 to 0..1 before blending. With the default limits, a sine of 0 gives
  // 0.55.
  SetIntensity(Lerp(min, max, Clamp01(static_cast<float>(std::sin(Time().now * speed)) * 0.5f + 0.5f)));
}

void AdditivePulseTest::SetIntensity(float intensity) {
  // The alpha is put back to that of baseColor, so the pulse changes brightness only.
  _renderer->OwnMaterial().SetColor(_property, (baseColor * intensity).WithAlpha(baseColor.a));
}

}  // namespace hn
