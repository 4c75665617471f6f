/*
 * Tests the pixel side of the window: the built-in font against the console data font file,
 * `paint_page` turning each cell's glyph bits and palette colours into a 640x480 RGB image,
 * `paint_rows` giving the same bytes as that band of the whole image, `fit_page` scaling and
 * centring the page in a window, and `cell_at` mapping a window pixel back to a row and column.
 */
#include "console/window/page_pixels.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "console/window/font.h"

namespace console::window {
namespace {

// Images are row-major with three bytes a pixel, so pixel (x, y) starts at (y*width + x)*3; the
// bytes are packed as 0xRRGGBB to compare with palette values.
std::uint32_t pixel(const std::vector<std::uint8_t>& rgb, int width, int x, int y) {
  const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
  return (rgb[at] << 16) | (rgb[at + 1] << 8) | rgb[at + 2];
}

TEST(Font, IsTheConsoleDataFontInCodePageOrder) {
  gzFile file = gzopen(QUIMBLY_FONT_FILE, "rb");
  ASSERT_NE(file, nullptr);
  // The file's first 4 bytes are a header, skipped here and in the comparison below.
  std::vector<std::uint8_t> psf(4 + kFontBytes);
  ASSERT_EQ(gzread(file, psf.data(), static_cast<unsigned>(psf.size())),
            static_cast<int>(psf.size()));
  gzclose(file);
  EXPECT_TRUE(std::equal(kCp437Font.begin(), kCp437Font.end(), psf.begin() + 4));
  // A blank space and a solid full block on every line show that glyph c starts at c*kGlyphHeight.
  for (int line = 0; line < kGlyphHeight; ++line) {
    EXPECT_EQ(kCp437Font[' ' * kGlyphHeight + line], 0);
    EXPECT_EQ(kCp437Font[0xDB * kGlyphHeight + line], 0xFF);  // full block
  }
}

TEST(PagePixels, PaintsEachCellFromItsGlyphAndColours) {
  Page page(80, 30);
  page.at(2, 3) = Cell{'A', 14, 1};
  const std::vector<std::uint8_t> rgb = paint_page(page);
  ASSERT_EQ(rgb.size(), 640u * 480u * 3u);
  for (int y = 0; y < kGlyphHeight; ++y) {
    const std::uint8_t bits = kCp437Font['A' * kGlyphHeight + y];
    for (int x = 0; x < kGlyphWidth; ++x) {
      // The leftmost pixel is the high bit; set bits take colour 14 (0xFFFF55), clear bits colour
      // 1 (0x0000AA). Row 2, column 3 starts at x = 2*8 = 16, y = 1*16 = 16.
      const std::uint32_t expected = (bits & (0x80 >> x)) != 0 ? 0xFFFF55 : 0x0000AA;
      ASSERT_EQ(pixel(rgb, 640, 16 + x, 16 + y), expected) << x << "," << y;
    }
  }
  // Untouched cells paint black.
  EXPECT_EQ(pixel(rgb, 640, 15, 16), 0x000000u);  // the blank cell beside it
  EXPECT_EQ(pixel(rgb, 640, 24, 16), 0x000000u);
  EXPECT_EQ(kPalette[7], 0xAAAAAAu);
}

// A band of rows is painted exactly as the same rows of the whole page.
TEST(PagePixels, PaintsABandOfRowsAsTheWholePageHasThem) {
  Page page(80, 30);
  // Characters and colours vary with row and column, so a band taken from the wrong rows would not
  // match.
  for (int row = 1; row <= 30; ++row) {
    for (int column = 1; column <= 80; ++column) {
      page.at(row, column) =
          Cell{static_cast<std::uint8_t>(row * 7 + column), static_cast<std::uint8_t>(column % 16),
               static_cast<std::uint8_t>(row % 16)};
    }
  }
  const std::vector<std::uint8_t> whole = paint_page(page);
  // One text row is kGlyphHeight scanlines of 640 pixels, so rows first to last start
  // (first-1)*row_bytes into the whole image.
  const std::size_t row_bytes = 640u * kGlyphHeight * 3u;
  for (auto [first, last] : {std::pair{1, 1}, {2, 2}, {5, 9}, {30, 30}, {1, 30}}) {
    const std::vector<std::uint8_t> band = paint_rows(page, first, last);
    ASSERT_EQ(band.size(), row_bytes * static_cast<std::size_t>(last - first + 1));
    EXPECT_TRUE(std::equal(band.begin(), band.end(),
                           whole.begin() + static_cast<std::ptrdiff_t>(row_bytes * (first - 1))))
        << "rows " << first << " to " << last;
  }
}

TEST(PagePixels, FitsThePageAspectKeptAndCentred) {
  struct Case {
    int window_width, window_height, page_width, page_height;
    Placement expected;
  };
  // For 1280x1024 the scale is min(1280/640, 1024/480) = 2, giving 1280x960 with (1024-960)/2 = 32
  // rows of black above.
  const Case cases[] = {
      {640, 480, 640, 480, {0, 0, 640, 480}},  // its own size: one pixel a pixel
      {640, 400, 640, 400, {0, 0, 640, 400}},
      {1280, 1024, 640, 480, {0, 32, 1280, 960}},  // twice, black above and below
      {1920, 1080, 640, 480, {240, 0, 1440, 1080}},
      {800, 600, 640, 400, {0, 50, 800, 500}},
      {0, 0, 640, 480, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const Placement at = fit_page(c.window_width, c.window_height, c.page_width, c.page_height);
    SCOPED_TRACE(std::to_string(c.window_width) + "x" + std::to_string(c.window_height));
    EXPECT_EQ(at.x, c.expected.x);
    EXPECT_EQ(at.y, c.expected.y);
    EXPECT_EQ(at.width, c.expected.width);
    EXPECT_EQ(at.height, c.expected.height);
  }
}

TEST(PagePixels, FindsTheCellUnderAPixel) {
  const Page page(80, 30);
  const Placement own{0, 0, 640, 480};
  EXPECT_EQ(cell_at(own, page, 0, 0).row, 1);
  EXPECT_EQ(cell_at(own, page, 0, 0).column, 1);
  EXPECT_EQ(cell_at(own, page, 639, 479).row, 30);
  EXPECT_EQ(cell_at(own, page, 639, 479).column, 80);
  const Placement doubled{0, 32, 1280, 960};
  // At twice the size, y 65 is 33 below the page top, page pixel 16, row 2; x 17 is page pixel 8,
  // column 2.
  EXPECT_EQ(cell_at(doubled, page, 17, 32 + 33).row, 2);
  EXPECT_EQ(cell_at(doubled, page, 17, 32 + 33).column, 2);
  // A pixel in the black border belongs to no cell and gives row 0.
  EXPECT_EQ(cell_at(doubled, page, 100, 10).row, 0);  // the black border
}

}  // namespace
}  // namespace console::window
