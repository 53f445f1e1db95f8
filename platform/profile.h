// INI files, through Windows' profile functions.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// A missing file or key reads as its fallback. So does everything under an empty path, which Windows would
// take for its own win.ini; nothing is written there.
template <class Char>
class BasicProfile {
 public:
  using String = std::basic_string<Char>;

  explicit BasicProfile(String path) : path_(std::move(path)) {}

  const String& Path() const { return path_; }

  int ReadInt(const String& section, const String& key, int fallback) const;
  bool ReadFlag(const String& section, const String& key, bool fallback = false) const;

  // A longer value is cut to maxLength characters.
  String ReadText(const String& section, const String& key, size_t maxLength,
                  const String& fallback = {}) const;

  // In file order, as far as they fit a buffer of that size.
  std::vector<String> SectionNames(size_t bufferSize) const;

  // Every line of a section, however long it is. No line is cut short.
  std::vector<String> WholeSection(const String& section) const;

  // Each of these tells whether the file was written. Wide text beyond the code page turns it into UTF-16.
  bool WriteText(const String& section, const String& key, const String& value) const;
  bool WriteInt(const String& section, const String& key, int value) const;
  bool WriteSection(const String& section, const std::vector<String>& lines) const;  // each key=value
  bool DeleteSection(const String& section) const;

  // Windows rewrites a profile in place, and a crash or a full disk would leave half of it. So every write is
  // made in a draft, which then replaces the file. This makes several in one draft: all of them, or none.
  bool Revise(const std::function<void(const BasicProfile& draft)>& write) const;

 private:
  bool Write(const std::function<bool(const String& draftPath)>& write) const;
  bool WriteKey(const Char* section, const Char* key, const Char* value) const;

  String path_;
  bool* draftIntact_ = nullptr;  // only a draft has this
};

using Profile = BasicProfile<char>;
using WideProfile = BasicProfile<wchar_t>;

}
