// What the checks of the moved cameras see after a step, and in the dialog, and the rules that they hold it
// to.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/endurance/camera_account.h"

namespace moved_cameras {

// A camera of a list, but for the default ones.
struct Listed {
  std::string name;
  bool global;
};

// Where a link is shown, and the folder that it names there ("" for none).
struct LinkShown {
  std::string where, folder;
};

// What the checks see after a step, and also in the dialog.
struct Moment {
  const Account& account;
  std::array<Names, kFileCount> disk;         // the names in each file, in its order
  std::array<std::string, kFileCount> links;  // the folder that each file links to, or ""
  std::vector<Listed> list;                   // the flight's, or the dialog's
  std::vector<LinkShown> linksShown;
  const std::set<std::string>& seen;  // every name that a file has held
  const std::array<Access, kFileCount>& access;
  const Spellings& spellings;
  const std::optional<Account::Ends>& ends;  // after an exit at which every file could be written
  int aircraft;
  int set;  // the file that the aircraft cameras of the list belong to
  bool saved, restarted;

  int FileOf(const Listed& listed) const { return listed.global ? Global : set; }
  bool AllOpen() const {
    return std::ranges::all_of(access, [](Access a) { return a == Access::Open; });
  }
};

// A rule that a moment broke, and what was found wrong.
struct Failure {
  std::string check, found;
};

// The first rule that the moment breaks, and what was found wrong, or nothing.
std::optional<Failure> FirstFailure(const Moment& now);

}
