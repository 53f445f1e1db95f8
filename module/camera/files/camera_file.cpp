#include "module/camera/files/camera_file.h"

#include <algorithm>
#include <list>
#include <map>

#include "module/camera/files/camera_section.h"
#include "module/camera/model/camera_list.h"
#include "platform/text.h"

namespace camera {
namespace {

std::vector<IniSection> CameraSectionsOf(const IniDocument& document) {
  std::vector<IniSection> sections;
  std::ranges::copy_if(document.sections, std::back_inserter(sections), IsCameraSection);
  return sections;
}

// The serial of no camera.
constexpr uint32_t kNobody = 0;

// The camera sections of a disk as they stand there, held by nobody.
ClaimedSections AsOnDisk(const std::vector<IniSection>& disk) {
  ClaimedSections sections;
  for (size_t place = 0; place < disk.size(); ++place) sections.push_back({kNobody, disk[place], place});
  return sections;
}

// Camera sections that no camera in memory has claimed yet. A camera may also hold one where it stands.
class Unclaimed {
 public:
  explicit Unclaimed(const ClaimedSections& sections) {
    for (const ClaimedSection& claimed : sections) {
      entries_.push_back({{kNobody, claimed.section, claimed.written},
                          ContentOf(claimed.section),
                          claimed.section.Text(kNameKey)});
    }
  }

  std::optional<ClaimedSection> ClaimByContent(const std::string& content) {
    return Claim(&Entry::content, content);
  }
  std::optional<ClaimedSection> ClaimByName(const std::string& name) { return Claim(&Entry::name, name); }

  // Rewrites the first section that says that from the camera, in its place. False when there is none.
  bool HoldInPlace(const std::string& content, const Camera& camera) {
    const auto entry = Find(&Entry::content, content);
    if (entry == entries_.end()) return false;
    entry->claimed.serial = camera.serial;
    entry->claimed.section = SerializeCamera(camera, entry->claimed.section);
    return true;
  }

  // In the order in which they were given.
  ClaimedSections Rest() const {
    ClaimedSections sections;
    for (const Entry& entry : entries_) sections.push_back(entry.claimed);
    return sections;
  }

 private:
  struct Entry {
    ClaimedSection claimed;
    std::string content;
    std::string name;
  };

  std::list<Entry>::iterator Find(std::string Entry::*field, const std::string& value) {
    return std::ranges::find_if(entries_, [&](const Entry& entry) {
      return entry.claimed.serial == kNobody && entry.*field == value;
    });
  }

  std::optional<ClaimedSection> Claim(std::string Entry::*field, const std::string& value) {
    const auto entry = Find(field, value);
    if (entry == entries_.end()) return std::nullopt;
    ClaimedSection claimed = std::move(entry->claimed);
    entries_.erase(entry);
    return claimed;
  }

  std::list<Entry> entries_;
};

// Takes out the first section that says that.
bool TakeOut(std::vector<IniSection>& sections, const std::string& content) {
  const auto found = std::ranges::find_if(
      sections, [&](const IniSection& section) { return ContentOf(section) == content; });
  if (found == sections.end()) return false;
  sections.erase(found);
  return true;
}

void PutCommonFirst(std::vector<IniSection>& sections) {
  const auto isCommon = [](const IniSection& s) { return platform::EqualsNoCase(s.Name(), kCommonSection); };
  if (std::ranges::none_of(sections, isCommon)) sections.push_back(IniSection::Named(kCommonSection));
  std::ranges::stable_partition(sections, isCommon);
}

void Number(std::vector<IniSection>& cameraSections) {
  unsigned number = 0;
  for (IniSection& section : cameraSections) section.header = {platform::Format("[Camera.%03u]", number++)};
}

}

ClaimedSections CameraFile::SectionsToBe(const std::optional<IniDocument>& disk) const {
  const std::vector<IniSection> now = disk ? CameraSectionsOf(*disk) : written_;
  return pending_ ? TakeInHandEdits(*pending_, written_, now) : AsOnDisk(now);
}

std::string CameraFile::FirstNameToBe(const IniDocument& disk) const {
  const ClaimedSections sections = SectionsToBe(disk);
  return sections.empty() ? std::string() : sections.front().section.Text(kNameKey);
}

// A camera that the file held keeps its serial. A camera is on the disk where the disk says what the file
// will, or else where it still has what it held of the camera before.
Cameras CameraFile::LoadCamerasFromFile() {
  const std::optional<IniDocument> document = IniDocument::Load(path_);
  const ClaimedSections toBe = SectionsToBe(document);
  if (document) written_ = CameraSectionsOf(*document);
  if (pending_) pending_ = toBe;

  std::vector<Stored> formerlyHeld = std::move(held_);
  std::vector<Stored> formerlyOnDisk = std::move(onDisk_);
  held_.clear();
  onDisk_.clear();
  std::vector<IniSection> notYetFound = written_;
  std::vector<bool> onDiskAsRead;  // its disk holds the section as the file will
  Cameras cameras;
  for (const ClaimedSection& claimed : toBe) {
    const IniSection& section = claimed.section;
    std::optional<Camera> camera = ParseCameraSection(section);
    if (!camera) continue;
    camera->global = global_;
    const std::string content = ContentOf(section);
    const auto same = std::ranges::find(formerlyHeld, content, &Stored::inFile);
    const Stored* disk = nullptr;
    if (same != formerlyHeld.end()) {
      camera->serial = same->serial;
      formerlyHeld.erase(same);
      disk = Find(formerlyOnDisk, *camera);
    }
    const bool asRead = TakeOut(notYetFound, content);
    if (!asRead && disk && TakeOut(notYetFound, disk->inFile)) onDisk_.push_back(*disk);
    onDiskAsRead.push_back(asRead);
    held_.push_back({camera->serial, content, {}});
    cameras.push_back(std::move(*camera));
  }
  ScaleGlobalCamerasToAircraft(cameras);

  for (size_t i = 0; i < cameras.size(); ++i) {
    held_[i].inMemory = ContentOf(SerializeCamera(cameras[i]));
    if (onDiskAsRead[i]) onDisk_.push_back(held_[i]);
  }
  // Those that its disk keeps for other files stay known.
  std::ranges::copy_if(formerlyOnDisk, std::back_inserter(onDisk_),
                       [&](const Stored& stored) { return !HasCamera(cameras, stored.serial); });
  return cameras;
}

// The rewrite takes the camera sections that the file will hold, by what they say and never by their number
// or place:
// - Claimed: every held camera, listed or not, claims a section that says what it holds. A listed camera left
//   without one claims a section that says what the camera says now.
// - Kept: a claimed section is written anew from its listed camera, with its other lines; a listed camera
//   without one gets a new section. But a held camera that claimed nothing, and is unchanged since it was
//   last read or written, yields to a section of its name if there is one: that was edited by hand and stays
//   as it stands, and the camera goes on holding what it held.
// - Dropped: a section claimed by a held camera that is not listed. This is how a camera leaves a file.
// - Moved: the sections that nobody claimed follow those of the listed cameras, in the file's order.
// A section goes to at most one listed camera; a standing camera that says what one of them says shares its
// section.
void CameraFile::Rewrite(const Cameras& cameras, const Cameras& standing) {
  const std::optional<IniDocument> document = IniDocument::Load(path_);
  Unclaimed unclaimed(SectionsToBe(document));
  ClaimedSections sections;
  std::vector<Stored> nowHeld;
  std::map<uint32_t, std::optional<ClaimedSection>> formerSections;
  for (const Stored& held : held_) {
    if (!HasCamera(standing, held.serial))
      formerSections[held.serial] = unclaimed.ClaimByContent(held.inFile);
  }

  for (const Camera& camera : cameras) {
    const std::string content = ContentOf(SerializeCamera(camera));
    std::optional<ClaimedSection>& former = formerSections[camera.serial];
    // A camera that comes from another set may be in this one already.
    if (!former) former = unclaimed.ClaimByContent(content);

    // A section that was edited by hand stands, unless its camera was edited too: then there will be both.
    const Stored* held = Find(held_, camera);
    const bool yields = !former && held && held->inMemory == content;
    if (std::optional<ClaimedSection> edited = yields ? unclaimed.ClaimByName(camera.name) : std::nullopt) {
      sections.push_back({camera.serial, std::move(edited->section), edited->written});
      nowHeld.push_back(*held);
    } else {
      const IniSection section = SerializeCamera(camera, former ? former->section : IniSection());
      sections.push_back({camera.serial, section, former ? former->written : std::nullopt});
      nowHeld.push_back({camera.serial, content, content});
    }
  }
  // One that says what a camera put in order says holds the same section. One without a section that stands
  // follows the rest.
  ClaimedSections unplaced;
  for (const Camera& camera : standing) {
    const std::string content = ContentOf(SerializeCamera(camera));
    const Stored* held = Find(held_, camera);
    const bool same = std::ranges::any_of(
        sections, [&](const ClaimedSection& claimed) { return ContentOf(claimed.section) == content; });
    if (!same && !(held && unclaimed.HoldInPlace(held->inFile, camera)) &&
        !unclaimed.HoldInPlace(content, camera)) {
      unplaced.push_back({camera.serial, SerializeCamera(camera), std::nullopt});
    }
    nowHeld.push_back({camera.serial, content, content});
  }
  std::ranges::move(unclaimed.Rest(), std::back_inserter(sections));
  std::ranges::move(unplaced, std::back_inserter(sections));
  held_ = std::move(nowHeld);
  pending_ = std::move(sections);
  if (document) written_ = CameraSectionsOf(*document);
}

// All camera sections follow the others, of which "Common", made if missing, comes first, and are numbered
// anew. A camera that stays is written in what was its section here.
bool CameraFile::Flush(const Cameras& cameras) {
  if (!pending_) return true;
  std::optional<IniDocument> document = IniDocument::Load(path_);
  if (!document) return false;
  ClaimedSections toBe = SectionsToBe(document);
  const std::vector<IniSection> disk = CameraSectionsOf(*document);

  // Those that stay, by the camera that they follow.
  Unclaimed onDisk(AsOnDisk(disk));
  std::map<uint32_t, std::vector<IniSection>> staying;
  std::vector<Stored> nowOnDisk = held_;
  uint32_t previous = kNobody;
  for (const Camera& camera : cameras) {
    if (Holds(camera)) {
      if (std::ranges::find(toBe, camera.serial, &ClaimedSection::serial) != toBe.end())
        previous = camera.serial;
      continue;
    }
    const Stored* kept = Find(onDisk_, camera);
    const std::optional<ClaimedSection> former = kept ? onDisk.ClaimByContent(kept->inFile) : std::nullopt;
    IniSection section = SerializeCamera(camera, former ? former->section : IniSection());
    const std::string content = ContentOf(section);
    nowOnDisk.push_back({camera.serial, content, content});
    staying[previous].push_back(std::move(section));
  }
  const bool holdsMore = nowOnDisk.size() > held_.size();

  std::vector<IniSection> sections = std::move(staying[kNobody]);
  std::vector<size_t> places;
  for (const ClaimedSection& claimed : toBe) {
    places.push_back(sections.size());
    sections.push_back(claimed.section);
    if (claimed.serial == kNobody) continue;
    std::ranges::move(staying[claimed.serial], std::back_inserter(sections));
    staying.erase(claimed.serial);
  }
  Number(sections);

  std::erase_if(document->sections, IsCameraSection);
  PutCommonFirst(document->sections);
  std::ranges::copy(sections, std::back_inserter(document->sections));
  if (!document->Save(platform::Backup::KeepAsBak)) {
    written_ = disk;
    pending_ = std::move(toBe);
    return false;
  }
  for (size_t i = 0; i < toBe.size(); ++i) toBe[i].written = places[i];
  onDisk_ = std::move(nowOnDisk);
  written_ = std::move(sections);
  if (holdsMore) {
    pending_ = std::move(toBe);
  } else {
    pending_.reset();
  }
  return true;
}

void CameraFile::Renumber(uint32_t from, uint32_t to) {
  for (std::vector<Stored>* stored : {&held_, &onDisk_}) {
    for (Stored& each : *stored) each.serial = each.serial == from ? to : each.serial;
  }
  if (!pending_) return;
  for (ClaimedSection& claimed : *pending_) claimed.serial = claimed.serial == from ? to : claimed.serial;
}

void CameraFile::LetGo(const Cameras& cameras) {
  std::erase_if(held_, [&](const Stored& held) { return HasCamera(cameras, held.serial); });
}

void CameraFile::LetGoOfAllBut(const Cameras& cameras) {
  std::erase_if(held_, [&](const Stored& stored) { return !HasCamera(cameras, stored.serial); });
}

bool CameraFile::HasOnDiskAsItIs(const Camera& camera) const {
  const Stored* stored = Find(onDisk_, camera);
  return stored && stored->inMemory == ContentOf(SerializeCamera(camera));
}

const CameraFile::Stored* CameraFile::Find(const std::vector<Stored>& stored, const Camera& camera) {
  const auto found = std::ranges::find(stored, camera.serial, &Stored::serial);
  return found == stored.end() ? nullptr : &*found;
}

}
