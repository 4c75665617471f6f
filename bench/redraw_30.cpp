// The floor of showing 30 frames a second through this machine's OpenGL: freeglut, GLEW and
// OpenGL open a 640 x 480 window and, 30 times a second, upload a 640 x 480 RGB texture that
// differs a little from the last and draw it over the whole window, as the game's window does
// at the command line. The benchmark sets the game's CPU there beside this one's; the program
// runs until its window is closed or it is ended by a signal.
#include <GL/glew.h>
// GLEW first: it must see OpenGL's headers before freeglut includes them.
#include <GL/freeglut.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
// One character cell: the part of the picture that changes from frame to frame, as the
// countdown clock's digits do.
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
constexpr std::chrono::nanoseconds kPeriod{1'000'000'000 / 30};

using Clock = std::chrono::steady_clock;
Clock::time_point g_start;
long long g_frame = 0;
constexpr int kBytes = kWidth * kHeight * 3;  // RGB
std::vector<std::uint8_t> g_pixels(kBytes);
GLuint g_texture = 0;

// Lights the next cell along row 2 and darkens the one lit before it.
void change_picture() {
  const int columns = kWidth / kCellWidth;
  const auto paint = [](int column, std::uint8_t value) {
    for (int y = kCellHeight; y < 2 * kCellHeight; ++y) {
      for (int x = column * kCellWidth; x < (column + 1) * kCellWidth; ++x) {
        for (int c = 0; c < 3; ++c) g_pixels[(y * kWidth + x) * 3 + c] = value;
      }
    }
  };
  paint(static_cast<int>((g_frame + columns - 1) % columns), 0x00);
  paint(static_cast<int>(g_frame % columns), 0xAA);
}

void display() {
  change_picture();
  glBindTexture(GL_TEXTURE_2D, g_texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE,
                  g_pixels.data());
  glClear(GL_COLOR_BUFFER_BIT);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 1);
  glVertex2f(-1, -1);
  glTexCoord2f(1, 1);
  glVertex2f(1, -1);
  glTexCoord2f(1, 0);
  glVertex2f(1, 1);
  glTexCoord2f(0, 0);
  glVertex2f(-1, 1);
  glEnd();
  glutSwapBuffers();
}

void on_timer(int);

// Frame n is due n periods after the start, so that late timers do not add up.
void schedule_next_frame() {
  const auto due = g_start + (g_frame + 1) * kPeriod;
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now());
  glutTimerFunc(wait.count() > 0 ? static_cast<unsigned>(wait.count()) : 0, on_timer, 0);
}

void on_timer(int) {
  ++g_frame;
  glutPostRedisplay();
  schedule_next_frame();
}

}  // namespace

int main(int argc, char** argv) {
  glutInit(&argc, argv);
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
  glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
  glutInitWindowSize(kWidth, kHeight);
  glutCreateWindow("Untitled");
  if (glewInit() != GLEW_OK) return 1;
  // Grey stripes: something to see on every row of cells.
  for (int y = 0; y < kHeight; ++y) {
    for (int i = 0; i < kWidth * 3; ++i) g_pixels[y * kWidth * 3 + i] = (y / 2) % 2 ? 0xAA : 0x00;
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glGenTextures(1, &g_texture);
  glBindTexture(GL_TEXTURE_2D, g_texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, kWidth, kHeight, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
  glutDisplayFunc(display);
  g_start = Clock::now();
  schedule_next_frame();
  glutMainLoop();
  return 0;
}
