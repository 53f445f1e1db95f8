/*
 * Holds a moment of the test against the account. FirstFailure runs the checks in the order of
 * kChecks and stops at the first that returns text; an empty string means that the rule held or
 * did not apply. Some checks need a restart, or a save with all files open, and pass at once
 * otherwise. These also count in figures how often they got to compare, so a failure keeps the
 * later counts from growing at that step.
 */
#include "tests/endurance/camera_checks.h"

#include <algorithm>
#include <iterator>

#include "platform/text.h"
#include "tests/endurance/camera_figures.h"

namespace moved_cameras {

namespace {

// Each gives what it found wrong, or nothing.
// A renamed camera may be in a file by its old name or its new one, and a deleted one may be gone.
std::string NoCameraLost(const Moment& now) {
  const auto inAFile = [&](const std::string& name) {
    return std::ranges::any_of(now.disk, [&](const Names& names) { return Has(names, name); });
  };
  for (const std::string& name : now.seen) {
    const std::set<std::string> names = now.account.NamesOfSame(name);
    // For a camera renamed from A to B, A was seen and the account gives A and B, so a file with B
    // is enough. No names at all means that the account has dropped the camera, which is accepted
    // only after a deletion.
    if (inAFile(name) || std::ranges::any_of(names, inAFile) || (names.empty() && now.account.Deleted(name)))
      continue;
    return name + " was in a file and is in none";
  }
  return {};
}

// But a restart shows the copy that an old file could not give up beside the camera, as the account foresaw.
std::string NoNameTwice(const Moment& now) {
  for (int file = 0; file < kFileCount; ++file) {
    const Names names = Sorted(now.disk[file]);
    // Only neighbours are compared, so the names must be sorted first.
    if (const auto twice = std::ranges::adjacent_find(names); twice != names.end())
      return *twice + " is twice in " + kFileNames[file];
  }
  for (auto one = now.list.begin(); one != now.list.end(); ++one) {
    for (auto other = one + 1; other != now.list.end(); ++other) {
      // Twins are allowed only as one global and one aircraft camera, each known to the account;
      // two on the same side are a failure.
      const bool foreseen = one->global != other->global && now.account.Knows(one->name, now.FileOf(*one)) &&
                            now.account.Knows(other->name, now.FileOf(*other));
      if (one->name == other->name && !foreseen) return one->name + " is twice in the list";
    }
  }
  return {};
}

std::string EachOnceWhereItEnds(const Moment& now) {
  // Account::Exit makes the file where a camera is found its home, so the files are compared with
  // the ends in the moment and not with SentTo.
  if (!now.restarted || !now.ends) return {};
  ++figures.exitsWithAllWritable;
  for (int file = 0; file < kFileCount; ++file) {
    if (Sorted(now.disk[file]) != (*now.ends)[file])
      return std::string(kFileNames[file]) + " holds " + Braced(now.disk[file]) +
             " where the cameras that end in it are " + Braced((*now.ends)[file]);
  }
  return {};
}

std::string EachInItsFile(const Moment& now) {
  // With all files open nothing holds a camera back, so the account's homes can be compared
  // directly.
  if (!now.saved || !now.AllOpen()) return {};
  ++figures.savesWithAllWritable;
  for (int file = 0; file < kFileCount; ++file) {
    if (Sorted(now.disk[file]) != now.account.SentTo(file))
      return std::string(kFileNames[file]) + " holds " + Braced(now.disk[file]) +
             " where the cameras sent to it are " + Braced(now.account.SentTo(file));
  }
  return {};
}

// Ventrix cannot read a file that is locked.
std::string ListAsFiles(const Moment& now) {
  if (!now.restarted) return {};
  ++figures.restarts;
  Names listed, held;
  for (const Listed& camera : now.list) listed.push_back(camera.name);
  // The order counts, as the names are compared unsorted: the set's cameras come first, then the
  // global ones, each in the order of their file.
  for (const int file : {now.set, int{Global}}) {
    if (now.access[file] != Access::Locked) std::ranges::copy(now.disk[file], std::back_inserter(held));
  }
  return listed == held ? "" : "the list is " + Braced(listed) + " where the files hold " + Braced(held);
}

std::string AsForeseen(const Moment& now) {
  if (!now.restarted) return {};
  for (int file = 0; file < kFileCount; ++file) {
    // Unlike SentTo, HeldBy includes the copies left in old files, and uses the name that each
    // file has.
    if (Sorted(now.disk[file]) != now.account.HeldBy(file))
      return std::string(kFileNames[file]) + " holds " + Braced(now.disk[file]) + " where the account has " +
             Braced(now.account.HeldBy(file));
  }
  return {};
}

std::string LinksAsWritten(const Moment& now) {
  for (int file = Trainer; file < kFileCount; ++file) {
    const int link = now.account.Links()[file];
    // The folder is turned into a file number, so two spellings of one folder compare equal; an
    // empty link becomes kNoFile, as in the account.
    const int written = now.links[file].empty() ? kNoFile : now.spellings.FileNamed(now.links[file]);
    if (written != link)
      return platform::Format("%s links to {%s} where the account has {%s}", kFileNames[file],
                              now.links[file].c_str(), link == kNoFile ? "" : kFolders[link]);
  }
  return {};
}

std::string LinkAsShown(const Moment& now) {
  // An aircraft that uses its own cameras must show no folder.
  const std::string folder = now.set == now.aircraft ? "" : kFolders[now.set];
  for (const auto& [where, shown] : now.linksShown) {
    if (shown != folder)
      return platform::Format("%s shows {%s} where the cameras listed are those of %s", where.c_str(),
                              shown.c_str(), kFileNames[now.set]);
  }
  return {};
}

std::string ListAsSent(const Moment& now) {
  for (const Listed& camera : now.list) {
    // Name and file must both match, so a camera listed on the wrong side, global or aircraft, is
    // caught even if its name is known.
    if (!now.account.Knows(camera.name, now.FileOf(camera)))
      return "the list has " + camera.name + " as a camera of " + kFileNames[now.FileOf(camera)] +
             ", which it was not last sent to";
  }
  return {};
}

// In this order, so that a failure is named for the first thing that went wrong.
constexpr struct Check {
  const char* name;
  std::string (*find)(const Moment&);
} kChecks[] = {
    {"no camera that a file has held is in no file, by any name that it has had, unless it was deleted",
     NoCameraLost},
    {"no name is twice in a file or in the list", NoNameTwice},
    {"after an exit at which every file could be written, each camera is once, in the file that it was last "
     "sent to",
     EachOnceWhereItEnds},
    {"with every file writable, a save leaves each camera in the file it was last sent to, and only there",
     EachInItsFile},
    {"after a restart, the list is what the files hold", ListAsFiles},
    {"after an exit, a camera is gone only if no file could take it, and twice only where its old file could "
     "not give it up",
     AsForeseen},
    {"each aircraft's file links to the set last confirmed while it could be written, or written there by "
     "hand under any spelling of its folder",
     LinksAsWritten},
    {"GetAlias and the dialog's link combo show the link in effect, by the name that its folder is listed "
     "under",
     LinkAsShown},
    {"the list has each camera as a camera of the file that it was last sent to", ListAsSent},
};

}

std::optional<Failure> FirstFailure(const Moment& now) {
  for (const auto& [name, find] : kChecks) {
    if (std::string found = find(now); !found.empty()) return Failure{name, found};
  }
  return std::nullopt;
}

}
