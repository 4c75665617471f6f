// The code page 437 glyphs the window draws with: 256 glyphs of 8 x 16 pixels, one byte per
// pixel row, the leftmost pixel in the top bit. Made at build time from console-data's
// default8x16 font by font_embed.
#pragma once

#include <array>
#include <cstdint>

namespace console::window {

inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 16;
inline constexpr int kFontBytes = 256 * kGlyphHeight;

extern const std::array<std::uint8_t, kFontBytes> kCp437Font;

}  // namespace console::window
