/*
 * Turns the bytes of an INI file into lines grouped by section, looks up and changes keys among
 * them, and turns them back into bytes. Load keeps the bytes as read, and Decode picks the
 * encoding and passes the lines to AddLine. Find and Set work on those lines; Save encodes them
 * all and writes only if the result differs from the bytes loaded. Key and Value return views into
 * a line's text, so a view must not outlive its line or a change to it.
 */
#include "module/camera/files/ini_document.h"

#include <algorithm>
#include <cstdlib>

#include "platform/text.h"

namespace camera {
namespace {

using platform::EqualsNoCase;

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16Mark = "\xFF\xFE";
constexpr std::string_view kSwappedUtf16Mark = "\xFE\xFF";

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsQuoted(std::string_view text) {
  return text.size() >= 2 && text.front() == text.back() && (text.front() == '"' || text.front() == '\'');
}

// Lines end in CR LF, or in either alone.
template <class Char>
void ForEachLine(std::basic_string_view<Char> text, auto take) {
  static constexpr Char kLineEnd[] = {'\r', '\n', 0};
  while (!text.empty()) {
    const size_t length = std::min(text.find_first_of(kLineEnd), text.size());
    take(text.substr(0, length));
    text.remove_prefix(length);
    // Two characters go for CR LF, one for a lone CR or LF, none at the end of the text. A final
    // line end therefore adds no empty line.
    text.remove_prefix(text.starts_with(kLineEnd) ? 2 : !text.empty());
  }
}

// Windows also recognises UTF-16 without its mark.
bool IsUtf16(std::string_view bytes) {
  return bytes.starts_with(kUtf16Mark) || bytes.starts_with(kSwappedUtf16Mark) ||
         (bytes.size() >= 4 && bytes[0] && !bytes[1] && bytes[2] && !bytes[3]);
}

std::wstring FromUtf16(std::string_view bytes) {
  const bool swapped = bytes.starts_with(kSwappedUtf16Mark);
  if (swapped || bytes.starts_with(kUtf16Mark)) bytes.remove_prefix(kUtf16Mark.size());
  std::wstring text;
  // MAKEWORD takes the low byte first, and swapped, used as an index, exchanges the two. An odd
  // byte at the end is dropped.
  for (; bytes.size() >= 2; bytes.remove_prefix(2)) text += MAKEWORD(bytes[swapped], bytes[!swapped]);
  return text;
}

// The comments and blank lines that end a section usually speak of the next.
void AddAfterLastKey(std::vector<IniLine>& lines, IniLine line) {
  const auto isKey = [](const IniLine& other) { return !other.Key().empty(); };
  // The base of the reverse search is the place just after the last key. With no key it is the
  // start, directly under the header.
  lines.insert(std::find_if(lines.rbegin(), lines.rend(), isKey).base(), std::move(line));
}

}

std::string_view IniLine::Key() const {
  const std::string_view line = Trimmed(text);
  const size_t equals = line.find('=');
  return equals == line.npos || line.starts_with(';') ? "" : Trimmed(line.substr(0, equals));
}

std::string_view IniLine::Value() const {
  // Without a '=' the npos wraps to 0 here, and the whole text is the value.
  const std::string_view value = Trimmed(std::string_view(text).substr(text.find('=') + 1));
  return IsQuoted(value) ? value.substr(1, value.size() - 2) : value;
}

IniLine KeyLine(std::string_view key, std::string_view value) {
  std::string text(value);
  std::ranges::replace_if(
      text, [](char c) { return c == '\r' || c == '\n'; }, ' ');
  // Value takes off outer blanks and one pair of quotation marks, so a text that has either gets a
  // pair to lose: 'a' with its marks is stored as "'a'" and reads back as 'a'.
  if (IsQuoted(text) || Trimmed(text) != text) text = '"' + text + '"';
  return {std::string(key) + '=' + text};
}

int32_t IniInteger(const std::string& text, int32_t fallback) {
  if (text.empty()) return fallback;
  // Parsed in 64 bits and then cut to 32: 4294967295 becomes -1, which a caller that stores it
  // unsigned turns back into 4294967295.
  return static_cast<int32_t>(std::strtoll(text.c_str(), nullptr, text.starts_with("0x") ? 16 : 10));
}

IniSection IniSection::Named(std::string_view name) { return {{'[' + std::string(name) + ']'}}; }

std::string_view IniSection::Name() const {
  // The header has to begin with '[', as AddLine and Named ensure. If the ']' is missing, the rest
  // of the line is the name.
  const std::string_view inside = Trimmed(header.text).substr(1);
  return Trimmed(inside.substr(0, inside.find(']')));
}

const IniLine* IniSection::Find(std::string_view key) const {
  const auto line = std::ranges::find_if(lines, [&](const IniLine& l) { return EqualsNoCase(l.Key(), key); });
  return line == lines.end() ? nullptr : &*line;
}

std::string IniSection::Text(std::string_view key) const {
  const IniLine* line = Find(key);
  return std::string(line ? line->Value() : "");
}

std::optional<IniDocument> IniDocument::Load(const std::string& path) {
  std::optional<std::string> bytes = platform::ReadFileOrEmpty(path);
  if (!bytes) return std::nullopt;

  IniDocument document;
  document.path_ = path;
  document.bytes_ = std::move(*bytes);
  document.Decode();
  return document;
}

std::optional<std::string> IniDocument::Find(std::string_view section, std::string_view key) const {
  for (const IniSection& candidate : sections) {
    // A section without the key is passed over, since a later one of the same name may have it.
    if (EqualsNoCase(candidate.Name(), section) && candidate.Find(key)) return candidate.Text(key);
  }
  return std::nullopt;
}

void IniDocument::Set(std::string_view section, std::string_view key,
                      const std::optional<std::string>& value) {
  // An equal value leaves the line as it was typed, with its blanks and quotation marks.
  if (Find(section, key) == value) return;
  const IniLine newLine = {std::string(key) + '=' + value.value_or("")};
  const auto isKey = [&](const IniLine& line) { return EqualsNoCase(line.Key(), key); };
  IniSection* first = nullptr;
  for (IniSection& candidate : sections) {
    if (!EqualsNoCase(candidate.Name(), section)) continue;
    if (!first) first = &candidate;
    if (!value) {
      // Deleting goes on through every section of that name, or Find would come upon the next
      // duplicate.
      std::erase_if(candidate.lines, isKey);
    } else if (const auto line = std::ranges::find_if(candidate.lines, isKey);
               line != candidate.lines.end()) {
      *line = newLine;
      return;
    }
  }
  if (!value) return;
  // The new section goes before all others, but after the preamble.
  if (!first) first = &*sections.insert(sections.begin(), IniSection::Named(section));
  AddAfterLastKey(first->lines, newLine);
}

bool IniDocument::Save(platform::Backup backup) const {
  const std::string bytes = Encode();
  return bytes == bytes_ || platform::ReplaceWholeFile(path_, bytes, backup);
}

void IniDocument::Decode() {
  std::string_view bytes = bytes_;
  if (IsUtf16(bytes)) {
    encoding_ = Encoding::Utf16;
    // The temporary wide string lives until ForEachLine returns, so the views into it hold.
    // Lookups use the code page text, and Encode the exact one.
    return ForEachLine<wchar_t>(FromUtf16(bytes), [&](std::wstring_view line) {
      AddLine({platform::ToCodePage(line), std::wstring(line)});
    });
  }
  if (bytes.starts_with(kUtf8Mark)) {
    encoding_ = Encoding::MarkedUtf8;
    bytes.remove_prefix(kUtf8Mark.size());
  }
  ForEachLine(bytes, [&](std::string_view line) { AddLine({std::string(line)}); });
}

void IniDocument::AddLine(IniLine line) {
  if (Trimmed(line.text).starts_with('[')) {
    sections.push_back({std::move(line)});
  } else {
    (sections.empty() ? preamble_ : sections.back().lines).push_back(std::move(line));
  }
}

std::string IniDocument::Encode() const {
  std::string bytes;
  if (encoding_ == Encoding::MarkedUtf8) bytes = kUtf8Mark;
  // UTF-16 is written low byte first and with its mark, also if it was read swapped or unmarked.
  if (encoding_ == Encoding::Utf16) bytes = kUtf16Mark;

  const auto add = [&](const IniLine& line) {
    if (encoding_ == Encoding::Utf16) {
      const std::wstring wide =
          (line.exact.empty() ? platform::FromCodePage(line.text) : line.exact) + L"\r\n";
      bytes.append(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t));
    } else {
      bytes.append(line.text).append("\r\n");
    }
  };
  std::ranges::for_each(preamble_, add);
  for (const IniSection& section : sections) {
    add(section.header);
    std::ranges::for_each(section.lines, add);
  }
  return bytes;
}

}
