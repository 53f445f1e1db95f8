// An INI file in memory. It reads as Windows' profile functions would read it, but it is read once and
// replaced whole, it has no limits of length, and it keeps every line that nobody changes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace camera {

struct IniLine {
  // Empty for a comment and for anything else that is no key with a value.
  std::string_view Key() const;
  // Without the blanks and the quotation marks around it.
  std::string_view Value() const;

  std::string text;
  std::wstring exact = {};  // in a UTF-16 file, which may hold more than the code page can
};

// The line that reads back as that value. Line breaks become blanks.
IniLine KeyLine(std::string_view key, std::string_view value);

// As the profile functions read a number: the fallback for an empty text, and 0 for one without digits.
int32_t IniInteger(const std::string& text, int32_t fallback = 0);

struct IniSection {
  static IniSection Named(std::string_view name);

  std::string_view Name() const;
  // The first line of that key, or null.
  const IniLine* Find(std::string_view key) const;
  // Empty when the key is missing.
  std::string Text(std::string_view key) const;

  IniLine header;
  std::vector<IniLine> lines = {};
};

class IniDocument {
 public:
  // A missing file is an empty document. None means that the file is there and cannot be read.
  static std::optional<IniDocument> Load(const std::string& path);

  // Sections of the same name count as one.
  std::optional<std::string> Find(std::string_view section, std::string_view key) const;
  // No value deletes the key. The value is written as it stands.
  void Set(std::string_view section, std::string_view key, const std::optional<std::string>& value);

  // Replaces the file, in the encoding that it had, unless that would change nothing. False means that the
  // file is as it was and lacks the changes.
  bool Save(platform::Backup backup) const;

  std::vector<IniSection> sections;

 private:
  enum class Encoding { CodePage, MarkedUtf8, Utf16 };

  void Decode();
  void AddLine(IniLine line);
  std::string Encode() const;

  std::string path_;
  std::string bytes_;  // as loaded
  Encoding encoding_ = Encoding::CodePage;
  std::vector<IniLine> preamble_;  // before the first section
};

}
