#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace drumfield {

// The look shared by every screen: the interface pictures of assets/UI cut
// for nine-slicing, the palette and the text sizes.
namespace UiSkin {

// Interface pictures are drawn at twice their size and shown at half, so
// frames stay crisp on tall screens.
constexpr int kPictureScale = 2;

enum class ButtonColor { Green, Blue, Red, Yellow, Disabled };

engine::SpritePtr PanelFrame();
engine::SpritePtr PopupFrame();
engine::SpritePtr Button(ButtonColor color);
engine::SpritePtr ButtonPressed();
engine::SpritePtr CloseIcon();
engine::SpritePtr SettingsIcon();
engine::SpritePtr CheckIcon();
engine::SpritePtr ToastFrame();
engine::SpritePtr BarBackground();
engine::SpritePtr BarFill();
// The bar fill in another colour: "red", "blue" or "yellow".
engine::SpritePtr BarFill(const std::string& colour);
engine::SpritePtr Knob();
// A picture of assets/ at its own proportions, `pixels` wide.
engine::SpritePtr Picture(const std::string& path, int pixels);

// Palette.
constexpr engine::Rgba kOutline{0x2b / 255.0f, 0x21 / 255.0f, 0x35 / 255.0f};
constexpr engine::Rgba kParchment{0xff / 255.0f, 0xf6 / 255.0f, 0xe0 / 255.0f};
constexpr engine::Rgba kInk{0x4a / 255.0f, 0x32 / 255.0f, 0x2a / 255.0f};
constexpr engine::Rgba kLightText{1, 1, 1};
constexpr engine::Rgba kBackdrop{0.08f, 0.05f, 0.12f, 0.65f};
constexpr engine::Rgba kLobbySky{0.45f, 0.74f, 0.93f};
constexpr engine::Rgba kLobbyGrass{0.49f, 0.76f, 0.35f};

// Text sizes in canvas units.
constexpr float kTitleSize = 64;
constexpr float kLabelSize = 46;
constexpr float kButtonTextSize = 44;
constexpr float kSmallTextSize = 32;

}  // namespace UiSkin

}  // namespace drumfield
