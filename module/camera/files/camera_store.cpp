#include "module/camera/files/camera_store.h"

#include <algorithm>
#include <list>
#include <ranges>

#include "module/camera/files/camera_section.h"
#include "module/camera/model/camera_list.h"
#include "platform/paths.h"

namespace camera {

std::string GlobalCameraFile;
bool GlobalCameraFileChanged = false;
bool AircraftCameraFileChanged = false;

namespace {

// What the store holds, and why a camera is never in two places, nor a file's content at the mercy of its
// disk:
// - One entry for each camera in memory, by serial: the camera (one of CameraList as the list had it when the
//   store was last called), the one file that it belongs to, and the file where it last arrived, the last
//   whose disk held it as it is while it belonged there. A camera of CameraList belongs to the global file or
//   to the aircraft file in use, as its global flag says; any other is set aside with the file that it
//   belongs to.
// - One record for each file in hand, under its resolved path: the two in use; those whose cameras an open
//   editor shows; and those that wait. Nothing else is kept.
// - A file is rewritten with the cameras that belong to it whenever it has changes, as if its disk always
//   took them: so what it will hold follows from the pilot's steps, and from what was changed by hand on its
//   disk, where that was changed (CameraFile), and never from when its disk could be written.
// - A file waits while its disk lacks what it will hold, or holds a camera that belongs elsewhere, or while
//   another's disk holds one of its cameras. Every save writes the disks of those that lag, those that
//   receive a camera first. A disk keeps a camera that belongs elsewhere, and that last arrived in it, until
//   the disk of the file that it belongs to holds it as it is.
// - A file is read anew, from what it will hold, whenever it is loaded or shown; what was set aside with it
//   stays only while another disk keeps it for the file (StaysElsewhere).
struct Entry {
  Camera camera;
  std::string file;     // the path of the record that it belongs to
  std::string arrived;  // empty until a disk has held it as it is while it belonged there
  bool listed;          // in CameraList
};

struct Record {
  CameraFile file;
  bool inUse = false;
  bool shown = false;  // an editor shows its cameras
};

bool loaded = false;
std::vector<Entry> entries;  // the listed ones in the order of the list, and then as they were set aside
std::list<Record> records;   // one for each path, so that an entry names its record by the path alone

bool& ChangeFlag(bool global) { return global ? GlobalCameraFileChanged : AircraftCameraFileChanged; }

const std::string& PathOf(const Record& record) { return record.file.Path(); }

// Where a path from outside comes in: it may differ in case where the file does not exist yet.
Record* FindRecord(std::string_view path) {
  const auto found = std::ranges::find_if(
      records, [&](const Record& record) { return platform::IsSamePath(PathOf(record), path); });
  return found == records.end() ? nullptr : &*found;
}

Record& InUse(bool global) {
  return *std::ranges::find_if(
      records, [&](const Record& record) { return record.inUse && record.file.IsGlobal() == global; });
}

bool BelongsTo(const Entry& entry, const Record& record) { return entry.file == PathOf(record); }

const CameraFile& FileOf(const Entry& entry) { return std::ranges::find(records, entry.file, PathOf)->file; }

Entry* FindEntry(uint32_t serial) {
  const auto found =
      std::ranges::find(entries, serial, [](const Entry& entry) { return entry.camera.serial; });
  return found == entries.end() ? nullptr : &*found;
}

// In the order of the list, and then as they were set aside.
auto CamerasOf(const Record& record) {
  return entries | std::views::filter([&](const Entry& entry) { return BelongsTo(entry, record); });
}

auto SetAside(const Record& record) {
  return CamerasOf(record) | std::views::filter([](const Entry& entry) { return !entry.listed; });
}

Cameras Copies(auto&& of) {
  Cameras cameras;
  for (const Entry& entry : of) cameras.push_back(entry.camera);
  return cameras;
}

// `from`'s disk holds a camera that belongs to `to`.
bool HoldsCameraOf(const Record& from, const Record& to) {
  return std::ranges::any_of(CamerasOf(to),
                             [&](const Entry& entry) { return from.file.HasOnDisk(entry.camera); });
}

bool HoldsCameraOfAnother(const Record& record) {
  return std::ranges::any_of(entries, [&](const Entry& entry) {
    return !BelongsTo(entry, record) && record.file.HasOnDisk(entry.camera);
  });
}

bool IsBetween(const Record& record) {
  const auto anotherHolds = [&](const Record& other) {
    return &other != &record && HoldsCameraOf(other, record);
  };
  return HoldsCameraOfAnother(record) || std::ranges::any_of(records, anotherHolds);
}

bool Waits(const Record& record) { return record.file.Lags() || IsBetween(record); }

// The camera belongs elsewhere, but its disk keeps it.
bool Keeps(const Record& record, const Entry& entry) {
  return !BelongsTo(entry, record) && entry.arrived == PathOf(record) &&
         record.file.HasOnDisk(entry.camera) && !FileOf(entry).HasOnDiskAsItIs(entry.camera);
}

bool StaysElsewhere(const Entry& entry) {
  return std::ranges::any_of(records, [&](const Record& record) { return Keeps(record, entry); });
}

// A camera arrives where it belongs once that disk holds it as it is, also in a file that it was sent back
// to. An older copy there would not do: the disk that it last arrived in keeps its newer one.
void NoteArrivals() {
  for (Entry& entry : entries) {
    if (FileOf(entry).HasOnDiskAsItIs(entry.camera)) entry.arrived = entry.file;
  }
}

// A file in use puts the listed cameras in their order. What was set aside with it stays where it stands, as
// in a file that has long had it.
void Rewrite(Record& record) {
  Cameras ordered, standing;
  for (const Entry& entry : CamerasOf(record)) {
    Camera& camera = (record.inUse && !entry.listed ? standing : ordered).emplace_back(entry.camera);
    camera.global = record.file.IsGlobal();
    camera.active = camera.lastUsed = false;
  }
  record.file.Rewrite(ordered, standing);
}

void RewriteIfChanged(Record& record) {
  bool& changed = ChangeFlag(record.file.IsGlobal());
  if (changed) Rewrite(record);
  changed = false;
}

// A file out of use may hold a camera that the pilot has since sent elsewhere in an editor. It gives it up.
void RewriteThoseThatHoldOthers() {
  const auto holdsAnother = [](const Record& record) {
    return std::ranges::any_of(entries, [&](const Entry& entry) {
      return !BelongsTo(entry, record) && record.file.Holds(entry.camera);
    });
  };
  for (Record& record : records) {
    if (!record.inUse && holdsAnother(record)) Rewrite(record);
  }
}

void Flush(Record& record) {
  if (!record.file.Lags()) return;
  // A file in use has the order of the list; one out of use first has its own, as they were set aside. A
  // camera that the file does not hold yet has changes that are not saved.
  const auto holds = [&](const Entry& entry) { return record.file.Holds(entry.camera); };
  Cameras cameras = record.inUse ? Cameras() : Copies(SetAside(record) | std::views::filter(holds));
  for (const Entry& entry : entries) {
    const bool own = record.inUse && BelongsTo(entry, record) && holds(entry);
    if (own || Keeps(record, entry)) cameras.push_back(entry.camera);
  }
  if (record.file.Flush(cameras)) NoteArrivals();
}

void FlushOutOfUse() {
  for (Record& record : records) {
    if (!record.inUse) Flush(record);
  }
}

// The disk that receives a camera goes first.
void FlushInUse() {
  Record& aircraft = InUse(/*global*/ false);
  Record& global = InUse(/*global*/ true);
  if (HoldsCameraOf(global, aircraft)) Flush(aircraft);
  Flush(global);
  Flush(aircraft);
}

// A file in use keeps what was set aside with it only while that stays in another file.
void LetGoOfArrivedCameras() {
  for (Record& record : records) {
    if (!record.inUse) continue;
    Cameras arrived;
    for (const Entry& entry : SetAside(record)) {
      if (!StaysElsewhere(entry)) arrived.push_back(entry.camera);
    }
    record.file.LetGo(arrived);
    std::erase_if(entries, [&](const Entry& entry) {
      return HasCamera(arrived, entry.camera.serial) && !entry.listed;
    });
  }
}

// Makes these the listed cameras, each of the file in use that its global flag names. A camera that was
// listed and that they lack has been deleted.
void List(const Cameras& list) {
  std::vector<Entry> listed;
  for (const Camera& camera : list) {
    Entry& entry = listed.emplace_back(Entry{camera, PathOf(InUse(camera.global)), {}, true});
    if (Entry* known = FindEntry(camera.serial)) {
      entry.arrived = std::move(known->arrived);
      known->listed = true;
    }
  }
  std::erase_if(entries, &Entry::listed);
  entries.insert(entries.begin(), std::make_move_iterator(listed.begin()),
                 std::make_move_iterator(listed.end()));
}

void ListCameraList() { List(CameraList); }

void Leave(Record& record) {
  for (Entry& entry : entries) {
    if (!entry.listed || !BelongsTo(entry, record)) continue;
    entry.listed = false;
    entry.camera.active = entry.camera.lastUsed = false;
  }
  record.inUse = false;
}

void Drop(const Record& record) {
  std::erase_if(entries, [&](const Entry& entry) { return BelongsTo(entry, record); });
  records.remove_if([&](const Record& other) { return &other == &record; });
}

// Nothing is kept of a file out of use that waits for nothing and that no editor shows. Dropping it changes
// no other file's wait, since no camera is between it and another.
void Prune() {
  const auto needless = [](const Record& record) { return !record.inUse && !record.shown && !Waits(record); };
  for (auto record = std::ranges::find_if(records, needless); record != records.end();
       record = std::ranges::find_if(records, needless)) {
    Drop(*record);
  }
}

Record& FindOrAdd(const std::string& path, bool global) {
  Record* record = FindRecord(path);
  return record ? *record : records.emplace_back(Record{CameraFile(path, global)});
}

// What the file will hold, set aside with it in place of what was. A camera that it held keeps its serial
// and where it last arrived; one that does not come back, such as a roaming camera out of range, stays set
// aside while it stays in another file.
Cameras Read(Record& record) {
  Cameras cameras = record.file.LoadCamerasFromFile();
  std::vector<Entry> read;
  for (const Camera& camera : cameras) {
    const Entry* known = FindEntry(camera.serial);
    read.push_back({camera, PathOf(record), known ? known->arrived : std::string(), false});
  }
  std::erase_if(entries, [&](const Entry& entry) {
    return BelongsTo(entry, record) && !entry.listed &&
           (HasCamera(cameras, entry.camera.serial) || !StaysElsewhere(entry));
  });
  std::ranges::move(read, std::back_inserter(entries));
  NoteArrivals();
  return cameras;
}

// A list that is loaded is new to those who look at it, though the store knows its cameras.
void GiveNewSerials(Cameras& cameras) {
  for (Camera& camera : cameras) {
    const uint32_t old = camera.serial;
    camera.TakeNewSerial();
    if (Entry* entry = FindEntry(old)) entry->camera.serial = camera.serial;
    for (Record& record : records) record.file.Renumber(old, camera.serial);
  }
}

Record& UseAircraftFile(const std::string& path) {
  Record& record = FindOrAdd(path, /*global*/ false);
  record.inUse = true;
  return record;
}

// What was set aside with the file in use and is not to be listed, but for what its disk has yet to take
// from another file.
void ForgetAllBut(const Cameras& cameras) {
  const Record& aircraft = InUse(/*global*/ false);
  std::erase_if(entries, [&](const Entry& entry) {
    const bool yetToCome = StaysElsewhere(entry) && !aircraft.file.Holds(entry.camera);
    return !entry.listed && BelongsTo(entry, aircraft) && !HasCamera(cameras, entry.camera.serial) &&
           !yetToCome;
  });
}

void LeaveAircraftFile() {
  SaveCameraFiles();
  Leave(InUse(/*global*/ false));
}

}

void MarkFileChanged(const Camera& camera) { ChangeFlag(camera.global) = true; }
void MarkBothFilesChanged() { GlobalCameraFileChanged = AircraftCameraFileChanged = true; }

void SaveCameraFiles() {
  if (!loaded) return;
  ListCameraList();
  NoteArrivals();
  RewriteIfChanged(InUse(/*global*/ true));
  RewriteIfChanged(InUse(/*global*/ false));
  // Files out of use may receive from the files in use or give to them, so they go both before and after; a
  // disk whose content stays the same is not written again.
  FlushOutOfUse();
  FlushInUse();
  RewriteThoseThatHoldOthers();
  FlushOutOfUse();
  LetGoOfArrivedCameras();
  Prune();
}

void LoadCameraFiles(const std::string& aircraftPath) {
  if (loaded) {
    LeaveAircraftFile();
    Leave(InUse(/*global*/ true));
  }
  Record& own = FindOrAdd(aircraftPath, /*global*/ false);
  Record& global = FindOrAdd(GlobalCameraFile, /*global*/ true);
  own.inUse = global.inUse = true;
  Cameras list = Read(own);
  Cameras globalCameras = Read(global);
  GiveNewSerials(list);
  GiveNewSerials(globalCameras);
  ScaleGlobalCamerasToAircraft(globalCameras);
  std::ranges::move(globalCameras, std::back_inserter(list));

  CameraList = std::move(list);
  loaded = true;
  ListCameraList();
  Prune();
}

std::string FirstCameraName(const std::string& path, const IniDocument& disk) {
  const Record* record = FindRecord(path);
  if (record && record->file.Lags()) return record->file.FirstNameToBe(disk);
  return disk.Find(kFirstCameraSection, kNameKey).value_or("");
}

void CloseCameraFiles() {
  loaded = false;
  CameraList.clear();
  entries.clear();
  records.clear();
}

Cameras PeekAircraftCameras(const std::string& path) {
  if (!loaded) return CameraFile(path, /*global*/ false).LoadCamerasFromFile();
  ListCameraList();
  if (platform::IsSamePath(PathOf(InUse(/*global*/ false)), path)) {
    Cameras cameras;
    std::ranges::copy_if(CameraList, std::back_inserter(cameras),
                         [](const Camera& camera) { return !camera.global; });
    return cameras;
  }
  // A set shown again in the same editor comes with the same serials.
  Record& record = FindOrAdd(path, /*global*/ false);
  if (!record.shown) Read(record);
  record.shown = true;
  return Copies(SetAside(record));
}

void LetGoOfShownFiles() {
  for (Record& record : records) record.shown = false;
  if (loaded) Prune();
}

void ResumeAircraftFile(const std::string& path, const Cameras& cameras) {
  if (!loaded) return;
  if (!platform::IsSamePath(PathOf(InUse(/*global*/ false)), path)) {
    LeaveAircraftFile();
    UseAircraftFile(path);
    // The editor showed all that the file will hold: what is not to be listed was deleted there.
    ForgetAllBut(cameras);
  }
  List(cameras);
  Prune();
}

void JoinAircraftFile(const std::string& path, const std::string& peekedFrom, Cameras& cameras) {
  if (!loaded) return;
  LeaveAircraftFile();
  // A camera set aside with the file that it was peeked from stays there, so the one that joins is a copy.
  for (Camera& camera : cameras) {
    const Entry* entry = FindEntry(camera.serial);
    if (!camera.global && entry && !entry->listed && platform::IsSamePath(entry->file, peekedFrom)) {
      camera.TakeNewSerial();
    }
  }
  // What the file will hold stays in it as it stands, but for those of the cameras to be listed, which go
  // where they belong now.
  UseAircraftFile(path).file.LetGoOfAllBut(cameras);
  ForgetAllBut(cameras);
  List(cameras);
  Prune();
}

}
