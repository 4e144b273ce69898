#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text/text_style.h"

/// Every colour, size and shape of the game's screens.
namespace hn::theme {

// Charcoal, from the deepest to the most raised.
inline constexpr Color kInk = Color::Hex(0x14171F);
inline constexpr Color kWell = Color::Hex(0x1A2130);
inline constexpr Color kPanel = Color::Hex(0x2B364D);
inline constexpr Color kCard = Color::Hex(0x3D4C6B);
inline constexpr Color kSlate = Color::Hex(0x576C96);

inline constexpr Color kYellow = Color::Hex(0xFFCF30);  ///< The main action, stars, what is selected.
inline constexpr Color kGreen = Color::Hex(0x3DBB4E);   ///< Affordable, done.
inline constexpr Color kRed = Color::Hex(0xF2503F);     ///< Danger, news badges.
inline constexpr Color kBlue = Color::Hex(0x36A3F7);
inline constexpr Color kOrange = Color::Hex(0xFF8F2B);
inline constexpr Color kPurple = Color::Hex(0xA566F5);  ///< Rewarded ads.

using hn::kWhite;
inline constexpr Color kMuted = Color::Hex(0xB4BFD6);       ///< Text of second rank.
inline constexpr Color kDisabled = Color::Hex(0x77829B);    ///< Locked things, stars not yet earned.
inline constexpr Color kGlass{0.08f, 0.09f, 0.13f, 0.72f};  ///< Plates and controls over the 3D scene.
inline constexpr Color kScrim{0.03f, 0.04f, 0.07f, 0.72f};  ///< Dims what lies behind a pop-up.
inline constexpr Color kKeyCap = Color::Hex(0xE9EDF5);

/// The colour of text and icons on a face of that colour.
constexpr Color InkOn(Color face) {
  return 0.3f * face.r + 0.59f * face.g + 0.11f * face.b > 0.72f ? Color::Hex(0x2B2410) : kWhite;
}

/// From the commonest to the rarest.
inline constexpr std::array<Color, 5> kRarities{Color::Hex(0x8C9BB5), kGreen, kBlue, kPurple, kOrange};

inline constexpr TextStyle kHuge{.size = 110, .weight = FontWeight::kBlack, .shadow = 6};
inline constexpr TextStyle kTitle{.size = 64, .weight = FontWeight::kBlack, .capitals = true, .shadow = 4};
inline constexpr TextStyle kHeading{.size = 46, .weight = FontWeight::kBlack, .shadow = 3};
inline constexpr TextStyle kButtonText{.size = 42, .weight = FontWeight::kBlack, .capitals = true, .shadow = 3};
inline constexpr TextStyle kStrong{.size = 38, .weight = FontWeight::kBold};
inline constexpr TextStyle kBody{.size = 36, .weight = FontWeight::kMedium};
inline constexpr TextStyle kCaption{.size = 28, .weight = FontWeight::kBold};
/// Outlined, for text straight over the 3D scene or a picture.
inline constexpr TextStyle kOverScene{.size = 48, .weight = FontWeight::kBlack, .outline = 4, .shadow = 3};

inline constexpr float kRound = 10000;  ///< The radius of a pill or a disc.
inline constexpr Shape kPanelShape{.radius = 40, .shade = 0.16f, .lip = 8, .rim = 0.1f, .shadow = 36};
inline constexpr Shape kCardShape{.radius = 28, .shade = 0.14f, .lip = 8, .rim = 0.1f, .shadow = 16};
inline constexpr Shape kButtonShape{.radius = 28, .shade = 0.14f, .lip = 10, .rim = 0.3f, .shadow = 14};
inline constexpr Shape kRibbonShape{.radius = 10, .shade = 0.12f, .rim = 0.3f};
inline constexpr Shape kWellShape{.radius = 24};
inline constexpr Shape kPillShape{.radius = kRound, .rim = 0.14f};

inline constexpr float kTouch = 110;   ///< The least size of anything to tap.
inline constexpr float kMargin = 40;   ///< From the screen's edges.
inline constexpr float kGap = 24;      ///< Between neighbours.
inline constexpr float kHeader = 170;  ///< What a header takes from the top of a screen.
inline constexpr Vec2 kButtonSize{420, 120};

}  // namespace hn::theme
