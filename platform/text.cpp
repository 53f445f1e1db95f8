/*
 * Compares text without regard to ASCII case, formats it, and converts it between 8-bit and
 * UTF-16. The comparisons all come down to CompareFolded, so equality, prefixes and sort order
 * agree with each other. Formatting measures first and then writes into a string of that length.
 * Widen and Narrow work on bare codes, while FromCodePage and ToCodePage ask Windows.
 */
#include "platform/text.h"

#include <windows.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace platform {
namespace {

template <class Char>
int Folded(Char character) {
  // Without the unsigned step a char of 0xE9 would count as -23 and sort before the ASCII letters,
  // instead of as 233 after them.
  const int code = static_cast<std::make_unsigned_t<Char>>(character);
  return code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code;
}

template <class Char>
int CompareFolded(std::basic_string_view<Char> a, std::basic_string_view<Char> b) {
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (const int difference = Folded(a[i]) - Folded(b[i])) return difference;
  }
  // When one text begins with the other, the shorter comes first: "Ab" against "abc" gives -1.
  return (a.size() > b.size()) - (a.size() < b.size());
}

}

int CompareNoCase(std::string_view a, std::string_view b) { return CompareFolded(a, b); }
int CompareNoCase(std::wstring_view a, std::wstring_view b) { return CompareFolded(a, b); }

bool EqualsNoCase(std::string_view a, std::string_view b) { return CompareFolded(a, b) == 0; }
bool EqualsNoCase(std::wstring_view a, std::wstring_view b) { return CompareFolded(a, b) == 0; }

bool StartsWithNoCase(std::string_view text, std::string_view start) {
  // substr stops at the end of a shorter text, which then differs in length from the start and
  // does not match. An empty start matches any text.
  return EqualsNoCase(text.substr(0, start.size()), start);
}

bool StartsWithNoCase(std::wstring_view text, std::wstring_view start) {
  return EqualsNoCase(text.substr(0, start.size()), start);
}

std::string Format(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int length = std::vsnprintf(nullptr, 0, format, arguments);
  va_end(arguments);

  std::string text(std::max(length, 0), '\0');
  // The measuring call has used up the argument list, so it must be started again.
  va_start(arguments, format);
  // The extra character is the terminator, which lands on the string's own. A failed measurement,
  // being negative, has become an empty text.
  std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  va_end(arguments);
  return text;
}

std::wstring FormatWide(const wchar_t* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int length = _vscwprintf(format, arguments);
  va_end(arguments);

  std::wstring text(std::max(length, 0), L'\0');
  va_start(arguments, format);
  // Given exactly the measured length, this writes no terminator; the string already has one.
  _vsnwprintf(text.data(), text.size(), format, arguments);
  va_end(arguments);
  return text;
}

std::wstring Widen(std::string_view text) {
  std::wstring wide(text.size(), L'\0');
  // Taking the byte as unsigned makes 0xE9 into 0x00E9, not 0xFFE9.
  std::ranges::transform(text, wide.begin(), [](unsigned char byte) { return wchar_t{byte}; });
  return wide;
}

std::string Narrow(std::wstring_view text) {
  std::string narrow(text.size(), '\0');
  std::ranges::transform(text, narrow.begin(), [](wchar_t wide) { return static_cast<char>(wide); });
  return narrow;
}

std::wstring FromCodePage(std::string_view text) {
  std::wstring wide(text.size(), L'\0');
  wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), text.size(), wide.data(), wide.size()));
  return wide;
}

std::string ToCodePage(std::wstring_view text) {
  const auto convert = [&](char* to, int room) {
    return WideCharToMultiByte(CP_ACP, 0, text.data(), text.size(), to, room, nullptr, nullptr);
  };
  // One wide character may need several bytes, so the length is asked for first.
  std::string narrow(convert(nullptr, 0), '\0');
  convert(narrow.data(), narrow.size());
  return narrow;
}

// A replaced character does not survive the way back: what became a question mark returns as one
// and differs from the original.
bool FitsCodePage(std::wstring_view text) { return FromCodePage(ToCodePage(text)) == text; }

}
