// The test's own account of where each camera is, kept by the rule that a camera on its way stays in the file
// where it last arrived until the file that it goes to holds it by its present name, and of the link that
// each aircraft's own file holds.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/endurance/camera_files.h"

namespace moved_cameras {

// Where the test knows a camera to be.
struct Whereabouts {
  Whereabouts(std::string name, int home, bool held);

  // Whether the file that it goes to holds it by the name that it has now.
  bool HeldAsItIs() const;

  // Whether the file may give it up: the file that it goes to holds it as it is, or it last arrived
  // elsewhere. A deleted camera leaves every file.
  bool MayLeave(int file) const;

  std::string name;  // as the pilot last named it
  // The file that it was last sent to, and so the one file that it ends in once every file can be written;
  // kNoFile once it is deleted.
  int home;
  std::map<int, std::string> files;  // those that hold it, each by the name that it has there
  int arrived;  // the last file that held it by its name then, while it was sent there; kNoFile for none yet
  std::set<std::string> names;  // all that it has had
};

// At every save, each file that can be written takes the cameras sent to it, then gives up those that may
// leave it, and holds the others by their present names.
class Account {
 public:
  Account();

  const std::vector<Whereabouts>& All() const { return cameras_; }
  Whereabouts* Find(const std::string& name, int home);
  bool Knows(const std::string& name, int home) const;
  int CountNamed(const std::string& name) const;

  // Whether the pilot has deleted a camera that had that name.
  bool Deleted(const std::string& name) const { return deleted_.contains(name); }

  // All the names of the cameras that have had this one.
  std::set<std::string> NamesOfSame(const std::string& name) const;

  // Sorted, as is the next.
  Names HeldBy(int file) const;
  Names SentTo(int file) const;

  // What each file holds in the end, once every file can be written: each camera, once, in its home.
  using Ends = std::array<Names, kFileCount>;
  Ends WhereEach() const;

  // The file that each file links to, or kNoFile.
  const std::array<int, kFileCount>& Links() const { return links_; }

  // The pilot writes the link into the aircraft's own file by hand.
  void LinkByHand(int aircraft, int set) { links_[aircraft] = set; }

  void Add(const std::string& name, int home);
  void Rename(Whereabouts& camera, const std::string& name);
  void Delete(Whereabouts& camera);
  void Save(const std::array<Access, kFileCount>& access);

  // What the next start finds. A camera that no file took is gone, one is where it got to on its way, and the
  // copy that an old file could not give up is a camera of its own, by the name that the file holds.
  void Exit();

  // OK in the dialog writes the link into the aircraft's own file, when it can. A set that has come to link
  // on meanwhile is refused there, unless its file cannot be read.
  void Link(int aircraft, int set, const std::array<Access, kFileCount>& access);

  // The file whose cameras a load of the aircraft lists: the one that its own file links to, unless that
  // links on in turn, which takes the link out. A file that cannot be read links to none.
  int SetOf(int aircraft, const std::array<Access, kFileCount>& access);

 private:
  std::vector<Whereabouts> cameras_;
  std::set<std::string> deleted_;
  std::array<int, kFileCount> links_;
};

}
