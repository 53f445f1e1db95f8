// One camera file: what it will hold, what its disk holds meanwhile, and which of its sections the cameras in
// memory stand for.
#pragma once

#include <optional>

#include "module/camera/files/hand_edits.h"
#include "module/camera/files/ini_document.h"
#include "shared/camera_records.h"

namespace camera {

// A rewrite replaces only the sections that this object has read or written. So a camera that was deleted
// goes, while all else stays: other sections, cameras that were left out, and what was added by hand
// meanwhile. What the file will hold follows from the rewrites, as if each had reached the disk, and from
// what was changed by hand on its disk, taken in where it was changed (see TakeInHandEdits); whether a
// rewrite reached the disk decides only when the disk has it.
class CameraFile {
 public:
  CameraFile() = default;
  CameraFile(std::string path, bool global) : path_(std::move(path)), global_(global) {}

  const std::string& Path() const { return path_; }
  bool IsGlobal() const { return global_; }

  // Whether the file holds the camera: it was in the file when that was last read or rewritten. A section of
  // it that was taken out by hand since counts only from the next of these.
  bool Holds(const Camera& camera) const { return Find(held_, camera) != nullptr; }
  // Whether its disk holds the camera as it is now, as the disk was when it was last read or written. That
  // is also so where a section of the camera's name was edited by hand and the camera yielded to it, since
  // the camera is then as it was.
  bool HasOnDiskAsItIs(const Camera& camera) const;
  bool HasOnDisk(const Camera& camera) const { return Find(onDisk_, camera) != nullptr; }

  // Whether its disk lacks what it will hold, or holds more.
  bool Lags() const { return pending_.has_value(); }

  // The name in the first camera section that the file will hold, with that disk as it is now.
  std::string FirstNameToBe(const IniDocument& disk) const;

  // What the file will hold: what its disk holds or, while the disk lags, what the rewrites gave it and what
  // was changed by hand on the disk since; so a file that is missing, as in a folder that cannot be written,
  // holds what was put in it. A file that cannot be read now is taken to be as it was last read or written,
  // and one that never could, and was never rewritten, holds none. Global cameras come scaled to the
  // aircraft. A camera that it held keeps its serial.
  Cameras LoadCamerasFromFile();

  // Makes these the cameras that it will hold: `cameras` in their order ahead of the other sections, and each
  // of `standing` in its section where that stands. A file that cannot be read is taken to be as it was last
  // read or written.
  void Rewrite(const Cameras& cameras, const Cameras& standing = {});

  // Writes what the file will hold to its disk, in its order, and beside it the cameras given that it does
  // not hold, which are to stay in it meanwhile, as they are now: each after the camera given before it. The
  // previous content goes to a file that ends in ".bak". False means that its disk lacks it.
  bool Flush(const Cameras& cameras);

  // The camera of that serial has taken another.
  void Renumber(uint32_t from, uint32_t to);

  // Forget their sections, or those of all others, which a rewrite then keeps as they stand.
  void LetGo(const Cameras& cameras);
  void LetGoOfAllBut(const Cameras& cameras);

 private:
  // What the file, or its disk, has of one camera.
  struct Stored {
    uint32_t serial;
    std::string inFile;    // the content of its section
    std::string inMemory;  // the content that the camera would have given at that time
  };

  static const Stored* Find(const std::vector<Stored>& stored, const Camera& camera);

  // The camera sections that the file will hold, in their order, with what was changed by hand on the disk
  // since it was last read or written.
  ClaimedSections SectionsToBe(const std::optional<IniDocument>& disk) const;

  std::string path_;
  bool global_ = false;
  std::vector<Stored> held_;                // what it holds
  std::vector<Stored> onDisk_;              // what its disk holds
  std::optional<ClaimedSections> pending_;  // while its disk lacks them or holds more
  std::vector<IniSection> written_;  // the camera sections on its disk when it was last read or written
};

}
