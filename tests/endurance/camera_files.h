// The global file and three aircraft files that the cameras move between, what Ventrix may do with each, the
// spellings under which a pilot may name an aircraft's folder in a link, and that link in a file's text.
#pragma once

#include <array>
#include <string>

#include "tests/module/camera/camera_flight.h"

namespace moved_cameras {

// The global file, then those of three aircraft folders.
enum FileId : int { Global, Trainer, Jet, Glider };
constexpr int kFileCount = 4;
constexpr int kNoFile = -1;
// The last is not ASCII (in code page 1252) and too long for a short name of its own.
constexpr const char* kFolders[kFileCount] = {"", "Trainer", "Jet", "\xC5sa Glider"};
constexpr const char* kFileNames[kFileCount] = {"the global file", "Trainer's file", "Jet's file",
                                                "Glider's file"};
inline const Names kFirstCameras[kFileCount] = {{"G1", "G2", "G3"}, {"T1", "T2"}, {"J1", "J2"}, {"L1"}};

// What Ventrix may do with a file: everything; read it, while another program holds it open for reading or
// the pilot has marked it read-only; or nothing, while another program holds it wholly.
enum class Access { Open, ReadOnly, Locked, Marked };

// As the pilot marks a file read-only in its properties, or clears the mark. False for a file that is
// missing.
bool MarkReadOnly(const std::string& path, bool readOnly);

// For the console, which reads UTF-8: the log has the folders' names as the code page has them.
std::string InUtf8(const std::string& text);

// Lists of names, as the messages and the log write them.
std::string Join(const Names& names, const char* separator = " ");
std::string Braced(const Names& names);
Names Sorted(Names names);
bool Has(const Names& names, const std::string& name);

// The folder that a file's text links to, or "".
std::string LinkInText(const std::string& text);

// The text with the link in the section "Common", as a pilot would write it there.
std::string WithLink(const std::string& text, const std::string& folder);

// The ways in which a pilot may write a folder in a link, all of which Windows opens as that folder: as it is
// listed, in other case, ASCII or not, with a dot or a blank at the end, and by its short name. (Of two dots,
// Windows would drop only one.)
class Spellings {
 public:
  Spellings() = default;
  explicit Spellings(const std::string& airplanes);

  const Names& Of(int file) const { return of_[file]; }

  // The file of the folder that a link names, or kNoFile.
  int FileNamed(const std::string& link) const;

 private:
  std::array<Names, kFileCount> of_;
};

}
