// Numeric formatting by a picture text, as the game builds its countdown clock: "#" is a digit
// place, "." the decimal point inside a field, everything else literal text.
#pragma once

#include <string>
#include <string_view>

namespace console {

// Appends to `output`, from 1-based `position` in `format`, the literal text before the next
// numeric field, that field holding `value`, and the literal text after it up to the following
// field. Returns that following field's position, or 0 when the format has ended. Digits fill
// the field right-aligned, a value below one shows a leading 0, decimals are rounded half up on
// the exact decimal value of `value`, and a value too wide for its field is shown whole, behind
// a "%".
int format_using(std::string_view format, float value, int position, std::string& output);

}  // namespace console
