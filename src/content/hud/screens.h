#pragma once

#include <string>

#include "content/ui/kit.h"
#include "hud/ui_manager.h"

// The builders of "Ingame_UI". Each lays out its part, hands the widgets to their collaborators and wires the buttons.
namespace hn::hud {

void AddStatusBar(kit::Node hud, UIManager& ui);
void AddDrivingControls(kit::Node hud, UIManager& ui);
void AddViewControls(kit::Node hud, UIManager& ui);
/// Beside the HUD rather than in it, so that it is still there to bring the HUD back.
void AddHudToggle(kit::Node root, UIManager& ui);
void AddSurvivalHud(kit::Node hud, UIManager& ui);
void AddBanners(kit::Node hud, UIManager& ui);
void AddNotices(kit::Node root, UIManager& ui);
void AddStartPopups(kit::Node root, UIManager& ui);
void AddTutorialGuide(kit::Node root, UIManager& ui);
void AddPosterPanel(kit::Node root, UIManager& ui);
void AddCrashFailScreen(kit::Node root, UIManager& ui);
void AddSummary(kit::Node root, UIManager& ui);
void AddLootBox(kit::Node root, UIManager& ui);
void AddPauseScreen(kit::Node root, UIManager& ui);

// Shared by several screens.

/// A picture of assets/art/hud/.
inline Picture Art(const std::string& name) { return Picture::File("art/hud/" + name + ".png"); }

/// Calls a collaborator: `button.OnClick(Call(ui.pause, &PauseScreen::NotSure))`.
template <class Collaborator, class Method>
std::function<void()> Call(Collaborator& collaborator, Method method) {
  return [&collaborator, method] { (collaborator.*method)(); };
}

/// The screens that list a level's challenges. Each list's parts are named after its screen.
enum class ChallengeScreen { Start, Pause, End };

/// Six rows that span `parent`, under a heading with their count.
ChallengeList AddChallengeList(kit::Node parent, ChallengeScreen screen);
/// Fills `parent`, and names the level in `title`.
LevelBriefing AddBriefing(kit::Node parent, kit::Node title, ChallengeScreen screen);
/// Sparks that fly `reach` from the centre of `parent`, `delay` seconds after each time it is shown.
kit::Node AddSparks(kit::Node parent, int count, float reach, float delay);
/// A button with a look in `color` for when it can be used, and a grey one.
kit::Node AddOfferButton(kit::Node parent, std::string name, Vec2 size, Color color);

}  // namespace hn::hud
