// The renderer: draws a page into the current OpenGL context as one texture of the page's
// pixels (one texel per page pixel, nearest filtering) on a quad placed by fit_page, black
// around it. With the window the page's own size, every screen pixel is one page pixel.
//
// Needs OpenGL 1.1; uses a texture of the page's exact size where the driver takes textures
// of any size, else the next powers of two. Only the rows of cells that changed since the
// last upload are painted and uploaded again: at the command line that is the clock's row and
// the typed line's, not all thirty.
#pragma once

#include <optional>

#include "console/page.h"

namespace console::window {

class GlRenderer {
 public:
  // Call once the window's context is current; false (with a message on stderr) if GLEW
  // cannot load OpenGL.
  bool initialise();
  // Draws the page, uploading first the rows that differ from what the texture holds.
  void draw(const Page& page, int window_width, int window_height);

 private:
  void upload(const Page& page);

  unsigned texture_ = 0;
  bool any_texture_size_ = false;
  int texture_width_ = 0;
  int texture_height_ = 0;
  int page_width_ = 0;
  int page_height_ = 0;
  std::optional<Page> uploaded_;  // what the texture holds
};

}  // namespace console::window
