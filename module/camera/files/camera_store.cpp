#include "module/camera/files/camera_store.h"

#include <algorithm>
#include <list>
#include <ranges>

#include "module/camera/model/camera_list.h"
#include "platform/paths.h"

namespace camera {

std::string GlobalCameraFile;
bool GlobalCameraFileChanged = false;
bool AircraftCameraFileChanged = false;

namespace {

// What the store holds, and why a camera is never in two places:
// - One entry for each camera in memory, by serial: the camera (one of CameraList as the list had it when the
//   store was last called), the one file that it belongs to, and the file where it last arrived, the last
//   that held it as it is while it belonged there. A camera of CameraList belongs to the global file or to
//   the aircraft file in use, as its global flag says; any other waits with the file that it belongs to. A
//   camera is between two files while one of them holds it and it belongs to the other.
// - One record for each file in hand, under its resolved path: the two files in use; those that wait, since
//   they have changes that they could not write or a camera between them and another; and, until the editor
//   closes, those whose cameras it shows. Nothing else is kept.
// - A file writes the cameras that belong to it and gives up the others that it holds, but for a camera that
//   last arrived in it while the file that it belongs to does not hold it as it is: that one stays.
// - Every save writes the files that wait until they wait no longer. The aircraft file in use lets go of
//   the cameras that wait with it, those that it had before another set joined it, once they are written
//   and no camera is between it and another: they stay in the file as it was written.
struct Entry {
  Camera camera;
  std::string file;     // the path of the record that it belongs to
  std::string arrived;  // empty until a file has held it as it is while it belonged there
  bool listed;          // in CameraList
};

enum class Standing { InUse, Waits, Settled };

struct Record {
  CameraFile file;
  Standing standing = Standing::Settled;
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
  return *std::ranges::find_if(records, [&](const Record& record) {
    return record.standing == Standing::InUse && record.file.IsGlobal() == global;
  });
}

bool BelongsTo(const Entry& entry, const Record& record) { return entry.file == PathOf(record); }

const CameraFile& FileOf(const Entry& entry) { return std::ranges::find(records, entry.file, PathOf)->file; }

Entry* FindEntry(uint32_t serial) {
  const auto found =
      std::ranges::find(entries, serial, [](const Entry& entry) { return entry.camera.serial; });
  return found == entries.end() ? nullptr : &*found;
}

// As they were set aside.
auto WaitingWith(const Record& record) {
  return entries |
         std::views::filter([&](const Entry& entry) { return !entry.listed && BelongsTo(entry, record); });
}

Cameras CamerasOf(auto&& waiting) {
  Cameras cameras;
  for (const Entry& entry : waiting) cameras.push_back(entry.camera);
  return cameras;
}

// `from` holds a camera that belongs to `to`.
bool HoldsCameraOf(const Record& from, const Record& to) {
  return std::ranges::any_of(
      entries, [&](const Entry& entry) { return BelongsTo(entry, to) && from.file.Holds(entry.camera); });
}

bool HoldsCameraOfAnother(const Record& record) {
  return std::ranges::any_of(entries, [&](const Entry& entry) {
    return !BelongsTo(entry, record) && record.file.Holds(entry.camera);
  });
}

bool IsBetween(const Record& record) {
  const auto anotherHolds = [&](const Record& other) {
    return &other != &record && HoldsCameraOf(other, record);
  };
  return HoldsCameraOfAnother(record) || std::ranges::any_of(records, anotherHolds);
}

// The camera belongs elsewhere, but stays in this file.
bool Keeps(const Record& record, const Entry& entry) {
  return !BelongsTo(entry, record) && entry.arrived == PathOf(record) && record.file.Holds(entry.camera) &&
         !FileOf(entry).HoldsAsItIs(entry.camera);
}

// A file out of use writes those that wait with it first, as the list had them when it was set aside.
Cameras CamerasFor(const Record& record) {
  const bool outOfUse = record.standing != Standing::InUse;
  Cameras cameras = outOfUse ? CamerasOf(WaitingWith(record)) : Cameras();
  for (const Entry& entry : entries) {
    const bool own = BelongsTo(entry, record);
    if (outOfUse && own && !entry.listed) continue;
    if (own || Keeps(record, entry)) cameras.push_back(entry.camera);
  }
  for (Camera& camera : cameras) {
    camera.global = record.file.IsGlobal();
    camera.active = camera.lastUsed = false;
  }
  return cameras;
}

// A camera arrives where it belongs once that file holds it as it is, also in a file that it was sent back
// to. An older copy there would not do: the file that it last arrived in keeps its newer one.
void NoteArrivals() {
  for (Entry& entry : entries) {
    if (FileOf(entry).HoldsAsItIs(entry.camera)) entry.arrived = entry.file;
  }
}

bool Write(Record& record) {
  if (!record.file.WriteCameraFile(CamerasFor(record))) return false;
  NoteArrivals();
  return true;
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

// Its cameras wait with it, as they are, while it has changes or a camera between it and another.
void Leave(Record& record) {
  for (Entry& entry : entries) {
    if (!entry.listed || !BelongsTo(entry, record)) continue;
    entry.listed = false;
    entry.camera.active = entry.camera.lastUsed = false;
  }
  bool& changed = ChangeFlag(record.file.IsGlobal());
  record.standing = changed || IsBetween(record) ? Standing::Waits : Standing::Settled;
  changed = false;
}

void Drop(const Record& record) {
  std::erase_if(entries, [&](const Entry& entry) { return BelongsTo(entry, record); });
  records.remove_if([&](const Record& other) { return &other == &record; });
}

// In place of any other record of that file.
Record& Read(const std::string& path, bool global) {
  if (const Record* old = FindRecord(path)) Drop(*old);
  Record& record = records.emplace_back(Record{CameraFile(path, global)});
  for (Camera& camera : record.file.LoadCamerasFromFile()) {
    entries.push_back({std::move(camera), PathOf(record), PathOf(record), false});
  }
  return record;
}

// Nothing is kept of a file out of use that waits for nothing and that no editor shows. Dropping it changes
// no other file's wait, since no camera is between it and another.
void Prune() {
  const auto needless = [](const Record& record) {
    return record.standing == Standing::Settled && !record.shown && !IsBetween(record);
  };
  for (auto record = std::ranges::find_if(records, needless); record != records.end();
       record = std::ranges::find_if(records, needless)) {
    Drop(*record);
  }
}

// So that every save tries again.
bool StaysChanged(const Record& record) {
  return HoldsCameraOfAnother(record) || !std::ranges::empty(WaitingWith(record));
}

// They stay in the file as it was written, and the list no longer needs them.
void LetGoOfFormerCameras(Record& aircraft) {
  if (std::ranges::empty(WaitingWith(aircraft)) || IsBetween(aircraft)) return;
  aircraft.file.LetGo(CamerasOf(WaitingWith(aircraft)));
  std::erase_if(entries, [&](const Entry& entry) { return !entry.listed && BelongsTo(entry, aircraft); });
}

void SaveIfChanged(Record& record) {
  bool& changed = ChangeFlag(record.file.IsGlobal());
  if (!changed || !Write(record)) return;
  if (!record.file.IsGlobal()) LetGoOfFormerCameras(record);
  changed = StaysChanged(record);
}

// A file out of use may hold a camera that the pilot has since sent elsewhere in an editor. It must give it
// up.
void SetAsideFilesThatHoldOthers() {
  for (Record& record : records) {
    if (record.standing == Standing::Settled && HoldsCameraOfAnother(record))
      record.standing = Standing::Waits;
  }
}

// A file waits no longer once it is written and no camera is between it and another.
void SaveWaiting() {
  for (Record& record : records) {
    if (record.standing == Standing::Waits && Write(record) && !IsBetween(record)) {
      record.standing = Standing::Settled;
    }
  }
}

// Puts the record in use, with the duty to save what waits with it. True if anything waited.
bool PutInUse(Record& record) {
  const bool waited = record.standing == Standing::Waits;
  if (waited) ChangeFlag(record.file.IsGlobal()) = true;
  record.standing = Standing::InUse;
  return waited;
}

// With what waits with it; or else read anew.
Record& TakeOverOrRead(const std::string& path, bool global) {
  Record* record = FindRecord(path);
  if (!record || record->standing != Standing::Waits) record = &Read(path, global);
  PutInUse(*record);
  return *record;
}

// The record of that file, or a new one, as the aircraft file in use. True if anything waited with it.
bool UseAircraftFile(const std::string& path) {
  Record* record = FindRecord(path);
  if (!record) record = &records.emplace_back(Record{CameraFile(path, /*global*/ false)});
  return PutInUse(*record);
}

// What waited with the file in use and is not to be listed.
void ForgetAllBut(const Cameras& cameras) {
  const Record& aircraft = InUse(/*global*/ false);
  std::erase_if(entries, [&](const Entry& entry) {
    return !entry.listed && BelongsTo(entry, aircraft) && !HasCamera(cameras, entry.camera.serial);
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
  // The file that receives a camera goes first. Files that wait may receive from the files in use or give to
  // them, so they go both before and after; a file whose content stays the same is not written again.
  SaveWaiting();
  Record& aircraft = InUse(/*global*/ false);
  Record& global = InUse(/*global*/ true);
  if (HoldsCameraOf(global, aircraft)) SaveIfChanged(aircraft);
  SaveIfChanged(global);
  SaveIfChanged(aircraft);
  SetAsideFilesThatHoldOthers();
  SaveWaiting();
  Prune();
}

void LoadCameraFiles(const std::string& aircraftPath) {
  if (loaded) {
    LeaveAircraftFile();
    Leave(InUse(/*global*/ true));
  }
  const Record& own = TakeOverOrRead(aircraftPath, /*global*/ false);
  const Record& global = TakeOverOrRead(GlobalCameraFile, /*global*/ true);
  Cameras list = CamerasOf(WaitingWith(own));
  Cameras globalCameras = CamerasOf(WaitingWith(global));
  ScaleGlobalCamerasToAircraft(globalCameras);
  std::ranges::move(globalCameras, std::back_inserter(list));

  CameraList = std::move(list);
  loaded = true;
  ListCameraList();
  Prune();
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
  Record* record = FindRecord(path);
  if (!record) record = &Read(path, /*global*/ false);
  record->shown = true;
  return CamerasOf(WaitingWith(*record));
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
    // The editor showed all that waited with it: what is not to be listed was deleted there.
    ForgetAllBut(cameras);
  }
  List(cameras);
  Prune();
}

void JoinAircraftFile(const std::string& path, const std::string& peekedFrom, Cameras& cameras) {
  if (!loaded) return;
  LeaveAircraftFile();
  // A camera that waits with the file that it was peeked from stays there, so the one that joins is a copy.
  for (Camera& camera : cameras) {
    const Entry* entry = FindEntry(camera.serial);
    if (!camera.global && entry && !entry->listed && platform::IsSamePath(entry->file, peekedFrom)) {
      camera.TakeNewSerial();
    }
  }
  // What the file holds stays in it: with the cameras that wait with it, or else as it stands, but for those
  // of the cameras to be listed, which go where they belong now.
  if (!UseAircraftFile(path)) {
    InUse(/*global*/ false).file.LetGoOfAllBut(cameras);
    ForgetAllBut(cameras);
  }
  List(cameras);
  Prune();
}

}
