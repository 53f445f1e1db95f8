// One camera file, and which of its sections the cameras in memory stand for.
#pragma once

#include "shared/camera_records.h"

namespace camera {

// Writing replaces only the sections that this object has read or written. So a camera that was deleted goes,
// while all else stays: other sections, cameras that were left out, and what was added by hand meanwhile.
class CameraFile {
 public:
  CameraFile() = default;
  CameraFile(std::string path, bool global) : path_(std::move(path)), global_(global) {}

  const std::string& Path() const { return path_; }
  bool IsGlobal() const { return global_; }

  // Whether the camera was in the file when that was last read or written; the second also asks that it is
  // as it was then.
  bool Holds(const Camera& camera) const { return Find(camera) != nullptr; }
  bool HoldsAsItIs(const Camera& camera) const;

  // Global cameras come scaled to the aircraft. A file that is missing or cannot be read has none.
  Cameras LoadCamerasFromFile();

  // The previous content goes to a file that ends in ".bak". False means that the file is as it was.
  bool WriteCameraFile(const Cameras& cameras);

  // Forget their sections, or those of all others, which a rewrite then keeps as they stand.
  void LetGo(const Cameras& cameras);
  void LetGoOfAllBut(const Cameras& cameras);

 private:
  struct Held {
    uint32_t serial;
    std::string inFile;    // the content of its section
    std::string inMemory;  // the content that the camera would have given at that time
  };

  const Held* Find(const Camera& camera) const;

  std::string path_;
  bool global_ = false;
  std::vector<Held> held_;
};

}
