#include "console/format_using.h"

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
// expansion: a float widened to double is exact, and "%.*f" with enough digits prints that
// expansion exactly, so the rounding is done on the digit string itself.
std::string rounded_magnitude(float value, int decimals) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.200f", std::fabs(static_cast<double>(value)));
  std::string digits(buffer);
  const std::size_t point = digits.find('.');
  std::string whole = digits.substr(0, point);
  std::string fraction = digits.substr(point + 1);
  const bool round_up = fraction[static_cast<std::size_t>(decimals)] >= '5';
  std::string kept = whole + fraction.substr(0, static_cast<std::size_t>(decimals));
  if (round_up) {
    int i = static_cast<int>(kept.size()) - 1;
    for (; i >= 0; --i) {
      if (kept[static_cast<std::size_t>(i)] == '9') {
        kept[static_cast<std::size_t>(i)] = '0';
      } else {
        ++kept[static_cast<std::size_t>(i)];
        break;
      }
    }
    if (i < 0) kept.insert(kept.begin(), '1');
  }
  const std::size_t whole_length = kept.size() - static_cast<std::size_t>(decimals);
  whole = kept.substr(0, whole_length);
  fraction = kept.substr(whole_length);
  const std::size_t first_digit = whole.find_first_not_of('0');
  whole = first_digit == std::string::npos ? "0" : whole.substr(first_digit);
  return decimals > 0 ? whole + "." + fraction : whole;
}

std::string format_field(float value, int whole_places, int decimals, bool has_point) {
  std::string text = rounded_magnitude(value, decimals);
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
