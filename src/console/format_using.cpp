#include "console/format_using.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace console {

namespace {

bool is_field_start(std::string_view format, std::size_t i) {
  if (format[i] == '#') return true;
  return format[i] == '.' && i + 1 < format.size() && format[i + 1] == '#';
}

std::size_t next_field(std::string_view format, std::size_t from) {
  for (std::size_t i = from; i < format.size(); ++i) {
    if (is_field_start(format, i)) return i;
  }
  return format.size();
}

// The magnitude of `value` with `decimals` decimals, rounded half up on its exact decimal
// expansion. A float has 24 significant bits and each factor of ten adds at most 2.33 more
// (10 = 2 x 5), so up to 15 decimals the scaled values below are exact in long double's 64-bit
// mantissa and the digit after the last kept one is the true one, not a rounded one.
std::string rounded_magnitude(float value, int decimals) {
  long double scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const long double scaled = std::fabs(static_cast<long double>(value)) * scale;
  long double kept = std::floor(scaled);
  if (std::fmod(std::floor(scaled * 10), 10.0L) >= 5) kept += 1;

  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0Lf", kept);
  std::string digits(buffer);
  const auto places = static_cast<std::size_t>(decimals);
  if (digits.size() <= places) digits = std::string(places + 1 - digits.size(), '0') + digits;
  if (places == 0) return digits;
  return digits.substr(0, digits.size() - places) + "." + digits.substr(digits.size() - places);
}

// Places beyond what the exact arithmetic covers show 0; no format of the game comes near.
constexpr int kExactDecimals = 15;

std::string format_field(float value, int whole_places, int decimals, bool has_point) {
  std::string text = rounded_magnitude(value, std::min(decimals, kExactDecimals));
  if (decimals > kExactDecimals)
    text.append(static_cast<std::size_t>(decimals - kExactDecimals), '0');
  const bool negative = std::signbit(value) && text.find_first_not_of("0.") != std::string::npos;
  if (negative) text.insert(text.begin(), '-');
  const std::size_t width = static_cast<std::size_t>(whole_places + (has_point ? 1 : 0) + decimals);
  if (text.size() > width) return "%" + text;
  return std::string(width - text.size(), ' ') + text;
}

}  // namespace

int format_using(std::string_view format, float value, int position, std::string& output) {
  std::size_t i = position > 0 ? static_cast<std::size_t>(position - 1) : 0;
  const std::size_t field = next_field(format, i);
  output.append(format.substr(i, field - i));
  if (field == format.size()) return 0;

  i = field;
  int whole_places = 0;
  while (i < format.size() && format[i] == '#') ++whole_places, ++i;
  bool has_point = false;
  int decimals = 0;
  if (i < format.size() && format[i] == '.') {
    has_point = true;
    ++i;
    while (i < format.size() && format[i] == '#') ++decimals, ++i;
  }
  output += format_field(value, whole_places, decimals, has_point);

  const std::size_t following = next_field(format, i);
  output.append(format.substr(i, following - i));
  return following == format.size() ? 0 : static_cast<int>(following) + 1;
}

}  // namespace console
