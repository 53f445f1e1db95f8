// One camera file: what it will hold, what its disk holds meanwhile, and which of its sections the cameras in
// memory stand for.
#pragma once

#include <optional>

#include "module/camera/files/ini_document.h"
#include "shared/camera_records.h"

namespace camera {

// A rewrite replaces only the sections that this object has read or written. So a camera that was deleted
// goes, while all else stays: other sections, cameras that were left out, and what was added by hand
// meanwhile. What the file will hold follows from the rewrites alone, as if each had reached the disk;
// whether one did decides only when the disk has it.
class CameraFile {
 public:
  CameraFile() = default;
  CameraFile(std::string path, bool global) : path_(std::move(path)), global_(global) {}

  const std::string& Path() const { return path_; }
  bool IsGlobal() const { return global_; }

  // Whether the file will hold the camera: it was in the file when that was last read or rewritten.
  bool Holds(const Camera& camera) const { return Find(held_, camera) != nullptr; }
  // Whether its disk holds the camera as it is now.
  bool HasOnDiskAsItIs(const Camera& camera) const;
  bool HasOnDisk(const Camera& camera) const { return Find(onDisk_, camera) != nullptr; }

  // Whether its disk lacks what it will hold, or holds more.
  bool Lags() const { return pending_.has_value(); }

  // The name in the first camera section that the file will hold, with that disk as it is now.
  std::string FirstNameToBe(const IniDocument& disk) const;

  // What the file will hold. Global cameras come scaled to the aircraft. A camera that it held keeps its
  // serial. A file that is missing, or that cannot be read and never could, has none; one that cannot be read
  // now is taken to be as it was last read or written.
  Cameras LoadCamerasFromFile();

  // Makes these the cameras that it will hold: `cameras` in their order ahead of the other sections, and each
  // of `standing` in its section where that stands. A file that cannot be read is taken to be as it was last
  // read or written.
  void Rewrite(const Cameras& cameras, const Cameras& standing = {});

  // Writes what the file will hold to its disk, and beside it the cameras given that it does not hold, which
  // are to stay in it meanwhile, as they are now. The sections that the last rewrite put in order, and those
  // of the cameras that stay, follow the order of the cameras given. The previous content goes to a file that
  // ends in ".bak". False means that its disk lacks it.
  bool Flush(const Cameras& cameras);

  // The camera of that serial has taken another.
  void Renumber(uint32_t from, uint32_t to);

  // Forget their sections, or those of all others, which a rewrite then keeps as they stand.
  void LetGo(const Cameras& cameras);
  void LetGoOfAllBut(const Cameras& cameras);

  // A camera section, with the serial of the camera that holds it, or 0.
  struct Claimed {
    uint32_t serial;
    IniSection section;
  };

 private:
  struct Held {
    uint32_t serial;
    std::string inFile;    // the content of its section
    std::string inMemory;  // the content that the camera would have given at that time
  };
  using Helds = std::vector<Held>;

  // The camera sections that the file will hold, while its disk holds others: first those of the cameras that
  // the last rewrite put in order, and then the others in the file's order.
  struct Sections {
    std::vector<Claimed> cameras, others;

    std::vector<IniSection> All() const;
  };

  static const Held* Find(const Helds& helds, const Camera& camera);

  // As they will be, with what was changed by hand on the disk since it was last read or written.
  Sections SectionsToBe(const std::optional<IniDocument>& disk) const;

  std::string path_;
  bool global_ = false;
  Helds held_;                       // what it will hold
  Helds onDisk_;                     // what its disk holds
  std::optional<Sections> pending_;  // while its disk lacks them or holds more
  std::vector<IniSection> written_;  // the camera sections on its disk when it was last read or written
};

}
