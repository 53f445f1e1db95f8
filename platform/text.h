// Comparing, formatting and converting text.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// "Without case" folds 'A' to 'Z' to lower case and takes every other character by its code.
int CompareNoCase(std::string_view a, std::string_view b);
int CompareNoCase(std::wstring_view a, std::wstring_view b);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::wstring_view a, std::wstring_view b);
bool StartsWithNoCase(std::string_view text, std::string_view start);
bool StartsWithNoCase(std::wstring_view text, std::wstring_view start);

// The order of CompareNoCase, for sorting and searching.
inline constexpr auto LessNoCase = [](const auto& a, const auto& b) { return CompareNoCase(a, b) < 0; };

// printf into a string of whatever length it takes.
[[gnu::format(gnu_printf, 1, 2)]] std::string Format(const char* format, ...);

// The same for wide text, by Windows' rules: %s takes wide text and %S 8-bit text.
std::wstring FormatWide(const wchar_t* format, ...);

// One wide character for each byte, and the low eight bits back: no code page is involved.
std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

// 8-bit text in the system's code page, such as a path, as UTF-16, and back. A character that the code page
// lacks comes back as Windows replaces it.
std::wstring FromCodePage(std::string_view text);
std::string ToCodePage(std::wstring_view text);

// Whether 8-bit text in that code page can hold every one of the characters.
bool FitsCodePage(std::wstring_view text);

// The text of a fixed-size field, which need not hold a terminator.
template <size_t Size>
std::string_view FieldText(const char (&field)[Size]) {
  const std::string_view whole(field, Size);
  return whole.substr(0, whole.find('\0'));
}

}
