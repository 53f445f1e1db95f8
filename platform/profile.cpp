/*
 * Reads INI files straight through Windows' profile functions, and sends each write through a
 * draft of the file. A writing method ends in Write, which outside a draft calls Revise; that
 * makes a second profile on the draft's path, whose own Write does the work there. The draft's
 * flag gathers the outcome of its writes, and ReviseFile gets it at the end. One template serves
 * 8-bit and wide text, with FormOf choosing the Windows function.
 */
#include "platform/profile.h"

#include <windows.h>

#include "platform/files.h"
#include "platform/text.h"

namespace platform {
namespace {

// The 8-bit or the wide form of a Windows function.
template <class Char>
auto FormOf(auto* narrow, auto* wide) {
  // The two pointers differ in type, so the branch must be chosen at compile time for auto to have
  // one return type.
  if constexpr (std::is_same_v<Char, char>) {
    return narrow;
  } else {
    return wide;
  }
}

// Windows gives lists as zero-ended texts, one after another.
template <class String>
std::vector<String> SplitList(const String& buffer) {
  std::vector<String> texts;
  // An empty text ends the list. For "a", 0, "bc", 0 the texts start at 0 and 2, and the loop
  // stops at 5.
  for (size_t at = 0; at < buffer.size() && buffer[at]; at += texts.back().size() + 1) {
    texts.emplace_back(&buffer[at]);
  }
  return texts;
}

// Windows writes wide text to an 8-bit file with question marks for what the code page lacks. A file that is
// in UTF-16 it leaves so, and reads as well through either form of its functions.
void MakeAbleToHold(const std::wstring& path, std::wstring_view text) {
  if (FitsCodePage(text)) return;
  const std::optional<std::string> bytes = ReadFileOrEmpty(path);
  // Bytes that start with the UTF-16 mark or hold a zero are left alone, since converting them as
  // code page text would garble them.
  if (!bytes || bytes->starts_with("\xFF\xFE") || bytes->find('\0') != bytes->npos) return;
  // The mark in front makes Windows treat the file as UTF-16 from here on, so the old contents
  // must be converted along with it.
  const std::wstring wide = L'\uFEFF' + FromCodePage(*bytes);
  ReplaceWholeFile(path, {reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t)});
}

void MakeAbleToHold(const std::string&, std::string_view) {}

}

template <class Char>
int BasicProfile<Char>::ReadInt(const String& section, const String& key, int fallback) const {
  if (path_.empty()) return fallback;
  const auto read = FormOf<Char>(GetPrivateProfileIntA, GetPrivateProfileIntW);
  // Windows returns an unsigned number: a fallback of -1 comes back as 0xFFFFFFFF, and the cast
  // makes it -1 again.
  return static_cast<int>(read(section.c_str(), key.c_str(), fallback, path_.c_str()));
}

template <class Char>
bool BasicProfile<Char>::ReadFlag(const String& section, const String& key, bool fallback) const {
  return ReadInt(section, key, fallback) != 0;
}

template <class Char>
auto BasicProfile<Char>::ReadText(const String& section, const String& key, size_t maxLength,
                                  const String& fallback) const -> String {
  if (path_.empty()) return fallback;
  const auto read = FormOf<Char>(GetPrivateProfileStringA, GetPrivateProfileStringW);
  // The size given to Windows counts the terminator, hence one more. Returning c_str() drops the
  // unused rest of the buffer.
  String buffer(maxLength + 1, Char{});
  read(section.c_str(), key.c_str(), fallback.c_str(), buffer.data(), buffer.size(), path_.c_str());
  return buffer.c_str();
}

template <class Char>
auto BasicProfile<Char>::SectionNames(size_t bufferSize) const -> std::vector<String> {
  if (path_.empty()) return {};
  const auto read = FormOf<Char>(GetPrivateProfileSectionNamesA, GetPrivateProfileSectionNamesW);
  String buffer(bufferSize, Char{});
  buffer.resize(read(buffer.data(), buffer.size(), path_.c_str()));
  return SplitList(buffer);
}

template <class Char>
auto BasicProfile<Char>::WholeSection(const String& section) const -> std::vector<String> {
  if (path_.empty()) return {};
  const auto read = FormOf<Char>(GetPrivateProfileSectionA, GetPrivateProfileSectionW);
  constexpr size_t kFirstSize = 0x8000;
  for (String buffer(kFirstSize, Char{});; buffer.resize(buffer.size() * 4)) {
    // Windows tells of a buffer that was too small by filling all but two characters of it.
    const size_t length = read(section.c_str(), buffer.data(), buffer.size(), path_.c_str());
    // With the first 32768 characters, a length of 32766 means try again with 131072. A section
    // that just happens to have that length is read once more, at no loss.
    if (length < buffer.size() - 2) return SplitList(buffer.erase(length));
  }
}

template <class Char>
bool BasicProfile<Char>::WriteText(const String& section, const String& key, const String& value) const {
  return WriteKey(section.c_str(), key.c_str(), value.c_str());
}

template <class Char>
bool BasicProfile<Char>::WriteInt(const String& section, const String& key, int value) const {
  const std::string digits = std::to_string(value);
  return WriteText(section, key, String(digits.begin(), digits.end()));
}

template <class Char>
bool BasicProfile<Char>::WriteSection(const String& section, const std::vector<String>& lines) const {
  const auto write = FormOf<Char>(WritePrivateProfileSectionA, WritePrivateProfileSectionW);
  String list;
  // Each line brings its own zero and c_str() adds the one that ends the list: a=1, 0, b=2, 0, 0.
  for (const String& line : lines) list += line + Char{};
  return Write([&](const String& path) {
    MakeAbleToHold(path, list);
    return write(section.c_str(), list.c_str(), path.c_str());
  });
}

template <class Char>
bool BasicProfile<Char>::DeleteSection(const String& section) const {
  return WriteKey(section.c_str(), nullptr, nullptr);
}

template <class Char>
bool BasicProfile<Char>::Revise(const std::function<void(const BasicProfile& draft)>& write) const {
  return ReviseFile(path_, [&](const String& draftPath) {
    bool intact = true;
    BasicProfile draft(draftPath);
    // The flag lives in this call, so neither the draft nor a copy of it may be used once the
    // callback has returned.
    draft.draftIntact_ = &intact;
    write(draft);
    return intact;
  });
}

template <class Char>
bool BasicProfile<Char>::Write(const std::function<bool(const String& draftPath)>& write) const {
  if (!draftIntact_) return Revise([&](const BasicProfile& draft) { draft.Write(write); });
  // After one failed write the flag stays false and later writes are skipped. That is how Revise
  // learns of a failure from a callback that returns nothing.
  return *draftIntact_ = *draftIntact_ && write(path_);
}

template <class Char>
bool BasicProfile<Char>::WriteKey(const Char* section, const Char* key, const Char* value) const {
  const auto write = FormOf<Char>(WritePrivateProfileStringA, WritePrivateProfileStringW);
  return Write([&](const String& path) {
    // A null value deletes, so there is no new text to make room for.
    if (value) MakeAbleToHold(path, value);
    return write(section, key, value, path.c_str());
  });
}

// The members are defined in this source file, so other sources can link only to the character
// types instantiated here.
template class BasicProfile<char>;
template class BasicProfile<wchar_t>;

}
