/*
 * Keeps one OpenGL texture holding the page's pixels and draws it as a single quad. draw calls
 * upload first. upload reallocates the texture when the page's pixel size changes, then repaints
 * only the bands of rows that differ from the copy kept in uploaded_. The quad is then placed by
 * fit_page and textured with the fraction of the texture the page fills.
 */
#include "console/window/gl_renderer.h"

#include <GL/glew.h>

#include <cstdio>
#include <vector>

#include "console/window/font.h"
#include "console/window/page_pixels.h"

namespace console::window {

namespace {

bool rows_equal(const Page& a, const Page& b, int row) {
  for (int column = 1; column <= a.columns(); ++column) {
    if (!(a.at(row, column) == b.at(row, column))) return false;
  }
  return true;
}

int power_of_two_at_least(int n) {
  // For example, 640 gives 1024 and 400 gives 512; 1 or less gives 1.
  int size = 1;
  while (size < n) size *= 2;
  return size;
}

}  // namespace

bool GlRenderer::initialise() {
  const GLenum status = glewInit();
  // GLEW 2.2 reports "no GLX display" when built for EGL as well; the GLX context still works.
  if (status != GLEW_OK && status != GLEW_ERROR_NO_GLX_DISPLAY) {
    std::fprintf(stderr, "quimbly: cannot load OpenGL: %s\n",
                 reinterpret_cast<const char*>(glewGetErrorString(status)));
    return false;
  }
  if (!GLEW_VERSION_1_1) {
    std::fprintf(stderr, "quimbly: OpenGL 1.1 is needed\n");
    return false;
  }
  // Without textures of any size, the texture is padded to powers of two and draw samples only its
  // top-left part.
  any_texture_size_ = GLEW_VERSION_2_0 || GLEW_ARB_texture_non_power_of_two;
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  // Painted RGB rows are tightly packed, and width*3 need not be a multiple of 4, so unpacking
  // must not expect 4-byte row alignment.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glDisable(GL_BLEND);
  glDisable(GL_DITHER);
  glEnable(GL_TEXTURE_2D);
  // REPLACE shows the texels exactly, with no vertex colour mixed in.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  return true;
}

void GlRenderer::upload(const Page& page) {
  const int width = page_width_px(page);
  const int height = page_height_px(page);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // A new size needs a new texture image whose contents are undefined, so uploaded_ is dropped and
  // every row goes up again.
  if (width != page_width_ || height != page_height_) {
    page_width_ = width;
    page_height_ = height;
    texture_width_ = any_texture_size_ ? width : power_of_two_at_least(width);
    texture_height_ = any_texture_size_ ? height : power_of_two_at_least(height);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, texture_width_, texture_height_, 0, GL_RGB,
                 GL_UNSIGNED_BYTE, nullptr);
    uploaded_.reset();
  }
  // Runs of changed rows go up as one band each.
  for (int first = 1; first <= page.rows(); ++first) {
    // On a 25-row page where rows 3 and 4 changed, rows 1 and 2 are skipped, last runs to 4
    // because row 5 matches, one 32-pixel band goes up at y 32, and the loop resumes at 5. With no
    // uploaded_, the whole page is one band.
    if (uploaded_ && rows_equal(*uploaded_, page, first)) continue;
    int last = first;
    while (last < page.rows() && !(uploaded_ && rows_equal(*uploaded_, page, last + 1))) ++last;
    const std::vector<std::uint8_t> rgb = paint_rows(page, first, last);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, (first - 1) * kGlyphHeight, width,
                    (last - first + 1) * kGlyphHeight, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    first = last;
  }
  // The page just sent becomes the reference that the next upload compares against.
  uploaded_ = page;
}

void GlRenderer::draw(const Page& page, int window_width, int window_height) {
  upload(page);
  glViewport(0, 0, window_width, window_height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Window pixels, y down, so that the page's top row is at the top.
  glOrtho(0, window_width, window_height, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();

  // The placement uses the sizes of the page just uploaded, not any earlier one.
  const Placement at = fit_page(window_width, window_height, page_width_, page_height_);
  // s and t are the parts of the texture the page covers: 1 with exact sizes, or 640/1024 = 0.625
  // when the width is padded.
  const auto s = static_cast<GLfloat>(page_width_) / static_cast<GLfloat>(texture_width_);
  const auto t = static_cast<GLfloat>(page_height_) / static_cast<GLfloat>(texture_height_);
  const auto x0 = static_cast<GLfloat>(at.x);
  const auto y0 = static_cast<GLfloat>(at.y);
  const auto x1 = static_cast<GLfloat>(at.x + at.width);
  const auto y1 = static_cast<GLfloat>(at.y + at.height);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBegin(GL_QUADS);
  // The vertices run from the top left with t growing downwards, matching the texture, whose y 0
  // holds page row 1.
  glTexCoord2f(0, 0);
  glVertex2f(x0, y0);
  glTexCoord2f(s, 0);
  glVertex2f(x1, y0);
  glTexCoord2f(s, t);
  glVertex2f(x1, y1);
  glTexCoord2f(0, t);
  glVertex2f(x0, y1);
  glEnd();
}

}  // namespace console::window
