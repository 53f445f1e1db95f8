// Reading lists of numbers from settings, whatever a file may hold in their place.
#pragma once

#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

namespace platform {

// Reads one number and moves on past the comma after it, or to the end of the text when none follows.
template <class Number>
bool ScanNumber(const char*& text, Number& number) {
  char* end = nullptr;
  const double value = std::is_integral_v<Number> ? std::strtol(text, &end, 10) : std::strtod(text, &end);
  using Limits = std::numeric_limits<Number>;
  if (end == text || !(value >= Limits::lowest() && value <= Limits::max())) return false;

  number = static_cast<Number>(value);
  end += std::strspn(end, " \t");
  text = *end == ',' ? end + 1 : "";
  return true;
}

// Reads numbers with commas between them, up to the first that is missing, is not finite or does not fit.
// That one and those after it keep their values.
template <class... Numbers>
void ScanNumbers(const std::string& text, Numbers&... numbers) {
  const char* rest = text.c_str();
  (void)(ScanNumber(rest, numbers) && ...);
}

}
