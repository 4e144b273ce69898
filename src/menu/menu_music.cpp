/*
 * Fades the menu's music, with the counting sound held to the same volume.
 */
#include "menu/menu_music.h"

#include "player/sound_manager.h"

namespace hn {

void MenuMusic::FadeIn(float seconds) {
  MenuMusicPlayer->Owner().SetActive(true);
  // Two fades running at once would both write the volume in each frame.
  _menuMusicFadeRoutine.Stop();
  _menuMusicFadeRoutine = _host.StartRoutine(FadeMenuMusicTo(Sound().musicVolume, seconds));
}

void MenuMusic::FollowSetting() {
  _menuMusicFadeRoutine.Stop();
  SetVolume(Sound().musicVolume);
}

Routine MenuMusic::FadeMenuMusicTo(float target, float seconds) {
  const float start = MenuMusicPlayer->volume;
  // Over 10 seconds, a frame of 0.02 adds 0.002 to the progress. Zero seconds skip the loop, and
  // with it the division, and go straight to the target.
  for (float progress = 0; seconds > 0 && progress < 1;) {
    progress += Time().delta / seconds;
    SetVolume(Lerp(start, target, SmoothStep(progress)));
    co_await NextFrame();
  }
  SetVolume(target);
}

void MenuMusic::SetVolume(float volume) const { MenuMusicPlayer->volume = _countingSoundSource->volume = volume; }

}  // namespace hn
