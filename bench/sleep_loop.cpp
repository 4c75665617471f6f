// The floor of a key wait that looks at the key buffer once a millisecond: nothing but the 1 ms
// sleeps, for as long as the program runs. The benchmark sets the CPU of the game's waiting
// states beside this one's; it is ended by a signal.
#include <chrono>
#include <thread>

int main() {
  using namespace std::chrono_literals;
  for (;;) std::this_thread::sleep_for(1ms);
}
