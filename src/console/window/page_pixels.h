// Pixels of a page: each cell painted whole from its glyph, foreground and background, one
// pixel per pixel; and where a page of a given size goes in a window of another (scaled to
// fit, aspect kept, centred). Pure functions, shared by the renderer and the mouse.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "console/page.h"

namespace console::window {

// The 16 colours as 0xRRGGBB.
extern const std::array<std::uint32_t, 16> kPalette;

int page_width_px(const Page& page);
int page_height_px(const Page& page);

// The page as rows of RGB bytes, top row first, page_width_px * 3 bytes a row.
std::vector<std::uint8_t> paint_page(const Page& page);
// The same for the rows of cells `first` to `last` alone (from 1): the band of pixels they
// cover.
std::vector<std::uint8_t> paint_rows(const Page& page, int first, int last);

struct Placement {
  int x = 0;  // from the window's left edge
  int y = 0;  // from the window's top edge
  int width = 0;
  int height = 0;
};

// The largest rectangle of the page's aspect that fits the window, centred.
Placement fit_page(int window_width, int window_height, int page_width, int page_height);

struct CellPosition {
  int row = 0;  // from 1; 0 when outside the page
  int column = 0;
};

// The cell under a window pixel, for a page placed as given.
CellPosition cell_at(const Placement& placement, const Page& page, int x, int y);

}  // namespace console::window
