/*
 * Wires the runtime to a virtual clock for tests: a frame observer counts and records frames, a 16
 * ms timer stands in for the housekeeping thread, and hooks make the game thread take turns with
 * the driver. Presses pass through the runtime's keyboard input, with held codes marking
 * auto-repeats, and screen text is built from the newest frame only when a test reads it.
 */
#include "console/headless/headless_session.h"

#include <cmath>

namespace console {

namespace {

std::int64_t to_ns(double seconds) {
  return std::llround(seconds * 1e9);
}

KeyStroke key_for_byte(char ch) {
  // A newline maps to a carriage return, so text typed with '\n' presses Enter.
  if (ch == '\n') ch = '\r';
  return character_key(static_cast<unsigned char>(ch));
}

}  // namespace

class HeadlessSession::Errors final : public ErrorReporter {
 public:
  explicit Errors(HeadlessSession& session) : session_(session) {}
  bool continue_after_error(int number, int statement, std::string_view message) override {
    // Records the box, then answers with the session's fixed policy, on the game thread inside the
    // program's turn.
    session_.error_boxes_.push_back(ErrorBoxShown{number, statement, std::string(message)});
    return session_.options_.continue_after_error;
  }

 private:
  HeadlessSession& session_;
};

HeadlessSession::HeadlessSession(Program program)
    : HeadlessSession(std::move(program), Options{}) {}

HeadlessSession::HeadlessSession(Program program, Options options)
    : options_(options),
      clock_(options.start_time_of_day_ms),
      errors_(std::make_unique<Errors>(*this)),
      runtime_(std::make_unique<Runtime>(clock_, *errors_)) {
  Console& console = runtime_->console();
  console.frames().set_observer([this](const std::shared_ptr<const Frame>& frame) {
    ++frame_count_;
    latest_frame_ = frame;
    if (options_.keep_frames) {
      frames_.push_back(
          ShownFrame{frame->page.text(), static_cast<double>(frame->made_at_ns) / 1e9});
    }
  });
  // The housekeeping thread's passes: 15 ms and 1 ms of sleep each.
  clock_.add_timer(16 * kNsPerMs, [&console] { console.housekeeping_pass(); });
  // There is no real housekeeping thread, since the timer above takes its place, and the game
  // thread waits in program_enter until the first run_for.
  Runtime::Hooks hooks;
  hooks.housekeeping_thread = false;
  hooks.game_thread_start = [this] { clock_.program_enter(); };
  hooks.game_thread_end = [this] { clock_.program_exit(); };
  runtime_->start(std::move(program), hooks);
}

HeadlessSession::~HeadlessSession() {
  // The program moves only inside run_for, so it is lent a millisecond at a time until
  // program_exit marks it gone; join alone would wait forever.
  runtime_->request_stop();
  while (!clock_.program_gone()) clock_.run_for(kNsPerMs);
  runtime_->join();
}

void HeadlessSession::advance(double seconds) {
  clock_.run_for(to_ns(seconds));
}

void HeadlessSession::jump_clock(double seconds) {
  clock_.jump(to_ns(seconds));
}

double HeadlessSession::now_seconds() const {
  return static_cast<double>(clock_.now_ns()) / 1e9;
}

void HeadlessSession::step_wall_clock(double seconds) {
  clock_.step_wall_clock(std::llround(seconds * 1000.0));
}

void HeadlessSession::press(const KeyStroke& key, Modifiers modifiers) {
  // insert fails when the code is already held, which marks this press as an auto-repeat.
  const bool repeat = !held_.insert(key.code).second;
  if (runtime_->keyboard().press(key, modifiers, repeat) == KeyAction::toggle_full_screen) {
    ++full_screen_toggles_;
  }
}

void HeadlessSession::release(const KeyStroke& key) {
  held_.erase(key.code);
  runtime_->keyboard().release(key);
}

void HeadlessSession::tap(const KeyStroke& key, Modifiers modifiers) {
  press(key, modifiers);
  advance(options_.key_hold_seconds);
  release(key);
  advance(options_.key_gap_seconds);
}

void HeadlessSession::type(std::string_view text) {
  for (char ch : text) tap(key_for_byte(ch));
}

void HeadlessSession::close_window() {
  runtime_->request_stop();
}

bool HeadlessSession::finished() const {
  return runtime_->finished();
}

int HeadlessSession::exit_status() const {
  return runtime_->exit_status();
}

const std::vector<std::string>& HeadlessSession::screen() const {
  // The serial check makes repeated reads cheap: the text is rebuilt once for each new frame.
  if (latest_frame_ && latest_frame_->serial != latest_text_serial_) {
    latest_text_ = latest_frame_->page.text();
    latest_text_serial_ = latest_frame_->serial;
  }
  return latest_text_;
}

const std::string& HeadlessSession::row(int row) const {
  static const std::string kNone;
  const std::vector<std::string>& rows = screen();
  // A row outside the screen, or any row before the first frame, gives an empty string.
  if (row < 1 || row > static_cast<int>(rows.size())) return kNone;
  return rows[static_cast<std::size_t>(row - 1)];
}

std::vector<std::string> HeadlessSession::page_text() const {
  return runtime_->console().page_snapshot().text();
}

}  // namespace console
