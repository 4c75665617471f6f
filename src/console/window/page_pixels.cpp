/*
 * Turns a page of cells into RGB pixels and maps between page and window coordinates. paint_rows
 * draws each cell's glyph bits in its foreground and background palette colours, and paint_page
 * runs it over every row. fit_page places the page's pixels in a window, and cell_at undoes that
 * placement for one window pixel using the same page pixel sizes.
 */
#include "console/window/page_pixels.h"

#include <algorithm>

#include "console/window/font.h"

namespace console::window {

const std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

int page_width_px(const Page& page) {
  return page.columns() * kGlyphWidth;
}

int page_height_px(const Page& page) {
  return page.rows() * kGlyphHeight;
}

std::vector<std::uint8_t> paint_page(const Page& page) {
  return paint_rows(page, 1, page.rows());
}

std::vector<std::uint8_t> paint_rows(const Page& page, int first, int last) {
  const int width = page_width_px(page);
  // One band of kGlyphHeight pixel lines per cell row from first to last, at three bytes a pixel,
  // so y below counts from the band's top rather than the page's.
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * (last - first + 1) *
                                kGlyphHeight * 3);
  for (int row = first; row <= last; ++row) {
    for (int column = 1; column <= page.columns(); ++column) {
      const Cell& cell = page.at(row, column);
      // Only the low four bits pick a palette entry, so every attribute value indexes inside the
      // 16 colours.
      const std::uint32_t fg = kPalette[cell.fg & 15];
      const std::uint32_t bg = kPalette[cell.bg & 15];
      for (int line = 0; line < kGlyphHeight; ++line) {
        const std::uint8_t bits = kCp437Font[cell.ch * kGlyphHeight + line];
        const int y = (row - first) * kGlyphHeight + line;
        std::uint8_t* out =
            rgb.data() + (static_cast<std::size_t>(y) * width + (column - 1) * kGlyphWidth) * 3;
        for (int bit = 0; bit < kGlyphWidth; ++bit) {
          // The glyph byte's top bit is the leftmost pixel of the line.
          const std::uint32_t colour = (bits & (0x80 >> bit)) != 0 ? fg : bg;
          *out++ = static_cast<std::uint8_t>(colour >> 16);
          *out++ = static_cast<std::uint8_t>(colour >> 8);
          *out++ = static_cast<std::uint8_t>(colour);
        }
      }
    }
  }
  return rgb;
}

Placement fit_page(int window_width, int window_height, int page_width, int page_height) {
  // Any empty size gives an all-zero placement, which cell_at treats as showing no page.
  if (window_width <= 0 || window_height <= 0 || page_width <= 0 || page_height <= 0) {
    return Placement{};
  }
  // Compare in integers so that a window of exactly the page's size (or a whole multiple)
  // places it with no rounding at all.
  Placement placement;
  // If the window is no wider in proportion than the page, the width fills it. For example,
  // 1920x1080 with a 640x400 page gives 768000 > 691200, so the height fills instead: 1728x1080 at
  // x 96.
  if (static_cast<long long>(window_width) * page_height <=
      static_cast<long long>(window_height) * page_width) {
    placement.width = window_width;
    placement.height =
        static_cast<int>(static_cast<long long>(window_width) * page_height / page_width);
  } else {
    placement.height = window_height;
    placement.width =
        static_cast<int>(static_cast<long long>(window_height) * page_width / page_height);
  }
  placement.x = (window_width - placement.width) / 2;
  placement.y = (window_height - placement.height) / 2;
  return placement;
}

CellPosition cell_at(const Placement& placement, const Page& page, int x, int y) {
  if (placement.width <= 0 || placement.height <= 0) return {};
  const int dx = x - placement.x;
  const int dy = y - placement.y;
  if (dx < 0 || dy < 0 || dx >= placement.width || dy >= placement.height) return {};
  // Scale back to the page's own pixels, then divide by the glyph size for a cell numbered from 1.
  // With the 1728-wide placement above, dx 864 gives px 320.
  const long long px = static_cast<long long>(dx) * page_width_px(page) / placement.width;
  const long long py = static_cast<long long>(dy) * page_height_px(page) / placement.height;
  return CellPosition{static_cast<int>(py / kGlyphHeight) + 1,
                      static_cast<int>(px / kGlyphWidth) + 1};
}

}  // namespace console::window
