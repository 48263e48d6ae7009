#pragma once

#include "engine/draw/typesetter.h"
#include "engine/widgets/box.h"

/// The game's colours, type and shapes. Views take them from here, and from nowhere else.
namespace quillmart::theme {

/// A colour of the palette with its shade and its highlight.
struct Tone {
  Color base, shade, highlight;
  const char* button;  ///< The nine-slice of a button in this tone.
};

constexpr Color kNone{0, 0, 0, 0};
constexpr Color kWhite = Color::Hex(0xFFFFFF);
constexpr Color kInk = Color::Hex(0x5B382C);
constexpr Color kSoftInk = Color::Hex(0x96705C);
constexpr Color kFaintLine = Color::Hex(0xD3AE92);
constexpr Color kPeach = Color::Hex(0xFFD6B5);
constexpr Color kPeachShade = Color::Hex(0xF7B68E);
constexpr Color kWood = Color::Hex(0xE9B074);
constexpr Color kWoodShade = Color::Hex(0xCC8A52);
constexpr Color kGood = Color::Hex(0x2F9E6E);
constexpr Color kBad = Color::Hex(0xE2504E);
constexpr Color kDim = Color::Hex(0x33202A, 0.76f);
constexpr Color kSilhouette = Color::Hex(0x000000);

constexpr Tone kCoral{Color::Hex(0xFF7566), Color::Hex(0xE2504E), Color::Hex(0xFFB0A0), "ui/button"};
constexpr Tone kMint{Color::Hex(0x9FE3C8), Color::Hex(0x68C4A6), Color::Hex(0xD9F5E6), "ui/button_mint"};
constexpr Tone kSky{Color::Hex(0x9CD8F7), Color::Hex(0x6CB4E4), Color::Hex(0xDAF1FC), "ui/button_sky"};
constexpr Tone kSun{Color::Hex(0xFFDB5E), Color::Hex(0xF7B13A), Color::Hex(0xFFF3B8), "ui/button_sun"};
constexpr Tone kLilac{Color::Hex(0xCDB6F2), Color::Hex(0xA98FDD), Color::Hex(0xEBE0FC), "ui/button_lilac"};
constexpr Tone kCream{Color::Hex(0xFFF8EA), Color::Hex(0xF5DFC0), kWhite, "ui/button_cream"};

// Ink on pale fills...
constexpr TextStyle kHeading{.size = 64, .color = kInk};
constexpr TextStyle kAmount{.size = 56, .color = kInk};
constexpr TextStyle kLabel{.size = 46, .color = kInk};
constexpr TextStyle kSmall{.size = 40, .color = kInk};
constexpr TextStyle kBody{.size = 50, .color = kInk, .wraps = true};
constexpr TextStyle kNote{.size = 40, .color = kSoftInk, .wraps = true};
// ...and white over an ink stroke on strong ones.
constexpr TextStyle kTitle{.size = 88, .color = kWhite, .outline = kInk};
constexpr TextStyle kButtonText{.size = 58, .color = kWhite, .outline = kInk};
// For buttons that stand three to a row.
constexpr TextStyle kNarrowButtonText{.size = 52, .color = kWhite, .outline = kInk};
constexpr TextStyle kBadgeText{.size = 42, .color = kWhite, .outline = kInk};

constexpr float kFullyRound = 1000;

/// Holds a value: gold, a count, a time.
constexpr BoxStyle kPill{kWhite, kFullyRound, kInk, 6, kCream.shade, 8};
/// A row or tile on a panel.
constexpr BoxStyle kCard{kWhite, 36, kPeachShade, 5, kCream.shade, 10};
/// A tile that can be touched or that holds a toy; also a speech bubble.
constexpr BoxStyle kSlot{kCream.base, 36, kInk, 6, kCream.shade, 12};
/// A sunken area on a panel, behind a list.
constexpr BoxStyle kWell{kCream.shade, 36};
/// The ring around what is selected.
constexpr BoxStyle kSelection{kNone, 40, kCoral.base, 10};

constexpr BoxStyle Tile(const Tone& tone, float radius = 36) {
  return {tone.base, radius, kInk, 6, tone.shade, 12};
}

}  // namespace quillmart::theme
