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

std::vector<CameraFile::Claimed> Unheld(const std::vector<IniSection>& sections) {
  std::vector<CameraFile::Claimed> unheld;
  for (const IniSection& section : sections) unheld.push_back({kNobody, section});
  return unheld;
}

// Camera sections, while they wait for the cameras in memory to claim them. A camera may also hold one where
// it stands.
class Unclaimed {
 public:
  explicit Unclaimed(const std::vector<IniSection>& sections) {
    for (const IniSection& section : sections) {
      entries_.push_back({{kNobody, section}, ContentOf(section), section.Text(kNameKey)});
    }
  }

  std::optional<IniSection> ClaimByContent(const std::string& content) {
    return Claim(&Entry::content, content);
  }
  std::optional<IniSection> ClaimByName(const std::string& name) { return Claim(&Entry::name, name); }

  // Rewrites the first section that says that from the camera, in its place. False when there is none.
  bool HoldInPlace(const std::string& content, const Camera& camera) {
    const auto entry = Find(&Entry::content, content);
    if (entry == entries_.end()) return false;
    entry->claimed = {camera.serial, SerializeCamera(camera, entry->claimed.section)};
    return true;
  }

  // In the order in which they were given.
  std::vector<CameraFile::Claimed> Rest() const {
    std::vector<CameraFile::Claimed> sections;
    for (const Entry& entry : entries_) sections.push_back(entry.claimed);
    return sections;
  }

 private:
  struct Entry {
    CameraFile::Claimed claimed;
    std::string content;
    std::string name;
  };

  std::list<Entry>::iterator Find(std::string Entry::*field, const std::string& value) {
    return std::ranges::find_if(entries_, [&](const Entry& entry) {
      return entry.claimed.serial == kNobody && entry.*field == value;
    });
  }

  std::optional<IniSection> Claim(std::string Entry::*field, const std::string& value) {
    const auto entry = Find(field, value);
    if (entry == entries_.end()) return std::nullopt;
    IniSection section = std::move(entry->claimed.section);
    entries_.erase(entry);
    return section;
  }

  std::list<Entry> entries_;
};

const IniSection& SectionOf(const IniSection& section) { return section; }
const IniSection& SectionOf(const CameraFile::Claimed& claimed) { return claimed.section; }

// Takes out the first section that says that.
template <class Section>
bool TakeOut(std::vector<Section>& sections, const std::string& content) {
  const auto found = std::ranges::find_if(
      sections, [&](const Section& section) { return ContentOf(SectionOf(section)) == content; });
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

std::vector<IniSection> CameraFile::Sections::All() const {
  std::vector<IniSection> sections;
  for (const Claimed& claimed : cameras) sections.push_back(claimed.section);
  for (const Claimed& claimed : others) sections.push_back(claimed.section);
  return sections;
}

// A section changed by hand is one taken out and another put in. What was taken out of the disk goes from
// what the file will hold, and what was put in joins it, as a rewrite would have found them.
CameraFile::Sections CameraFile::SectionsToBe(const std::optional<IniDocument>& disk) const {
  const std::vector<IniSection> now = disk ? CameraSectionsOf(*disk) : written_;
  if (!pending_) return {{}, Unheld(now)};
  Sections sections = *pending_;
  std::vector<IniSection> added = now;
  for (const IniSection& before : written_) {
    const std::string content = ContentOf(before);
    if (TakeOut(added, content) || TakeOut(sections.others, content)) continue;
    // A camera's section on its disk may say what it says in other words.
    const auto held = std::ranges::find(onDisk_, content, &Held::inFile);
    if (held == onDisk_.end()) continue;
    for (std::vector<Claimed>* claimed : {&sections.cameras, &sections.others}) {
      std::erase_if(*claimed, [&](const Claimed& each) { return each.serial == held->serial; });
    }
  }
  std::ranges::move(Unheld(added), std::back_inserter(sections.others));
  return sections;
}

std::string CameraFile::FirstNameToBe(const IniDocument& disk) const {
  const std::vector<IniSection> sections = SectionsToBe(disk).All();
  return sections.empty() ? std::string() : sections.front().Text(kNameKey);
}

// A camera that the file held keeps its serial. A camera is on the disk where the disk says what the file
// will, or else where it still has what it held of the camera before.
Cameras CameraFile::LoadCamerasFromFile() {
  const std::optional<IniDocument> document = IniDocument::Load(path_);
  const Sections toBe = SectionsToBe(document);
  if (document) written_ = CameraSectionsOf(*document);
  if (pending_) pending_ = toBe;

  Helds formerlyHeld = std::move(held_);
  Helds formerlyOnDisk = std::move(onDisk_);
  held_.clear();
  onDisk_.clear();
  std::vector<IniSection> notYetFound = written_;
  std::vector<bool> onDiskAsRead;  // its disk holds the section as the file will
  Cameras cameras;
  for (const IniSection& section : toBe.All()) {
    std::optional<Camera> camera = ParseCameraSection(section);
    if (!camera) continue;
    camera->global = global_;
    const std::string content = ContentOf(section);
    const auto same = std::ranges::find(formerlyHeld, content, &Held::inFile);
    const Held* disk = nullptr;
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
                       [&](const Held& held) { return !HasCamera(cameras, held.serial); });
  return cameras;
}

// The rewrite takes the camera sections that the file will hold. Each goes to at most one camera, by what it
// says and never by its number or place:
// - Claimed: every held camera, listed or not, claims a section that says what it holds. A listed camera left
//   without one claims a section that says what the camera says now.
// - Kept: a claimed section is written anew from its listed camera, with its other lines; a listed camera
//   without one gets a new section. But a held camera that claimed nothing, and is unchanged since it was
//   last read or written, yields to a section of its name if there is one: that was edited by hand and stays
//   as it stands, and the camera goes on holding what it held.
// - Dropped: a section claimed by a held camera that is not listed. This is how a camera leaves a file.
// - Moved: the sections that nobody claimed follow those of the listed cameras, in the file's order.
void CameraFile::Rewrite(const Cameras& cameras, const Cameras& standing) {
  const std::optional<IniDocument> document = IniDocument::Load(path_);
  const Sections before = SectionsToBe(document);
  Unclaimed unclaimed(before.All());
  Sections sections;
  Helds nowHeld;
  std::map<uint32_t, std::optional<IniSection>> formerSections;
  for (const Held& held : held_) {
    if (!HasCamera(standing, held.serial))
      formerSections[held.serial] = unclaimed.ClaimByContent(held.inFile);
  }

  for (const Camera& camera : cameras) {
    const std::string content = ContentOf(SerializeCamera(camera));
    std::optional<IniSection>& former = formerSections[camera.serial];
    // A camera that comes from another set may be in this one already.
    if (!former) former = unclaimed.ClaimByContent(content);

    // A section that was edited by hand stands, unless its camera was edited too: then there will be both.
    const Held* held = Find(held_, camera);
    const bool yields = !former && held && held->inMemory == content;
    if (std::optional<IniSection> edited = yields ? unclaimed.ClaimByName(camera.name) : std::nullopt) {
      sections.cameras.push_back({camera.serial, std::move(*edited)});
      nowHeld.push_back(*held);
    } else {
      sections.cameras.push_back({camera.serial, SerializeCamera(camera, former.value_or(IniSection()))});
      nowHeld.push_back({camera.serial, content, content});
    }
  }
  // One that says what a camera put in order says holds the same section. One without a section that stands
  // follows the rest.
  std::vector<Claimed> unplaced;
  for (const Camera& camera : standing) {
    const std::string content = ContentOf(SerializeCamera(camera));
    const Held* held = Find(held_, camera);
    const bool same = std::ranges::any_of(
        sections.cameras, [&](const Claimed& claimed) { return ContentOf(claimed.section) == content; });
    if (!same && !(held && unclaimed.HoldInPlace(held->inFile, camera)) &&
        !unclaimed.HoldInPlace(content, camera)) {
      unplaced.push_back({camera.serial, SerializeCamera(camera)});
    }
    nowHeld.push_back({camera.serial, content, content});
  }
  sections.others = unclaimed.Rest();
  std::ranges::move(unplaced, std::back_inserter(sections.others));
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
  Sections toBe = SectionsToBe(document);
  const std::vector<IniSection> disk = CameraSectionsOf(*document);

  Unclaimed onDisk(disk);
  std::vector<Claimed> own = toBe.cameras;
  std::vector<IniSection> sections;
  Helds nowOnDisk = held_;
  for (const Camera& camera : cameras) {
    if (Holds(camera)) {
      const auto section = std::ranges::find(own, camera.serial, &Claimed::serial);
      if (section == own.end()) continue;
      sections.push_back(std::move(section->section));
      own.erase(section);
      continue;
    }
    const Held* kept = Find(onDisk_, camera);
    const std::optional<IniSection> former = kept ? onDisk.ClaimByContent(kept->inFile) : std::nullopt;
    const IniSection& section = sections.emplace_back(SerializeCamera(camera, former.value_or(IniSection())));
    const std::string content = ContentOf(section);
    nowOnDisk.push_back({camera.serial, content, content});
  }
  const bool holdsMore = nowOnDisk.size() > held_.size();
  for (Claimed& rest : own) sections.push_back(std::move(rest.section));
  for (const Claimed& other : toBe.others) sections.push_back(other.section);
  Number(sections);

  std::erase_if(document->sections, IsCameraSection);
  PutCommonFirst(document->sections);
  std::ranges::copy(sections, std::back_inserter(document->sections));
  if (!document->Save(platform::Backup::KeepAsBak)) {
    written_ = disk;
    pending_ = std::move(toBe);
    return false;
  }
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
  for (Held& held : held_) held.serial = held.serial == from ? to : held.serial;
  for (Held& held : onDisk_) held.serial = held.serial == from ? to : held.serial;
  if (!pending_) return;
  for (std::vector<Claimed>* sections : {&pending_->cameras, &pending_->others}) {
    for (Claimed& claimed : *sections) claimed.serial = claimed.serial == from ? to : claimed.serial;
  }
}

void CameraFile::LetGo(const Cameras& cameras) {
  std::erase_if(held_, [&](const Held& held) { return HasCamera(cameras, held.serial); });
}

void CameraFile::LetGoOfAllBut(const Cameras& cameras) {
  std::erase_if(held_, [&](const Held& held) { return !HasCamera(cameras, held.serial); });
}

bool CameraFile::HasOnDiskAsItIs(const Camera& camera) const {
  const Held* held = Find(onDisk_, camera);
  return held && held->inMemory == ContentOf(SerializeCamera(camera));
}

const CameraFile::Held* CameraFile::Find(const Helds& helds, const Camera& camera) {
  const auto held = std::ranges::find(helds, camera.serial, &Held::serial);
  return held == helds.end() ? nullptr : &*held;
}

}
