#include "module/camera/files/camera_file.h"

#include <algorithm>
#include <list>
#include <map>

#include "module/camera/files/camera_section.h"
#include "module/camera/model/camera_list.h"
#include "platform/text.h"

namespace camera {
namespace {

// The camera sections of a file, while they wait for the cameras in memory to claim them.
class Unclaimed {
 public:
  // Takes them out of the document.
  explicit Unclaimed(IniDocument& document) {
    for (const IniSection& section : document.sections) {
      if (IsCameraSection(section)) entries_.push_back({section, ContentOf(section), section.Text(kNameKey)});
    }
    std::erase_if(document.sections, IsCameraSection);
  }

  std::optional<IniSection> ClaimByContent(const std::string& content) {
    return Claim(&Entry::content, content);
  }
  std::optional<IniSection> ClaimByName(const std::string& name) { return Claim(&Entry::name, name); }

  void AppendTo(std::vector<IniSection>& sections) const {
    for (const Entry& entry : entries_) sections.push_back(entry.section);
  }

 private:
  struct Entry {
    IniSection section;
    std::string content;
    std::string name;
  };

  std::optional<IniSection> Claim(std::string Entry::*field, const std::string& value) {
    const auto entry = std::ranges::find(entries_, value, field);
    if (entry == entries_.end()) return std::nullopt;
    IniSection section = std::move(entry->section);
    entries_.erase(entry);
    return section;
  }

  std::list<Entry> entries_;
};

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

Cameras CameraFile::LoadCamerasFromFile() {
  held_.clear();
  Cameras cameras;
  const IniDocument document = IniDocument::Load(path_).value_or(IniDocument());
  for (const IniSection& section : document.sections) {
    std::optional<Camera> camera = IsCameraSection(section) ? ParseCameraSection(section) : std::nullopt;
    if (!camera) continue;
    camera->global = global_;
    held_.push_back({camera->serial, ContentOf(section), {}});
    cameras.push_back(std::move(*camera));
  }
  ScaleGlobalCamerasToAircraft(cameras);
  for (size_t i = 0; i < cameras.size(); ++i) held_[i].inMemory = ContentOf(SerializeCamera(cameras[i]));
  return cameras;
}

// A rewrite reads the file anew and takes out its camera sections. Each goes to at most one camera, by what
// it says and never by its number or place:
// - Claimed: every held camera, listed or not, claims a section that says what it holds. A listed camera left
//   without one claims a section that says what the camera says now.
// - Kept: a claimed section is written anew from its listed camera, with its other lines; a listed camera
//   without one gets a new section. But a held camera that claimed nothing, and is unchanged since it was
//   last read or written, yields to a section of its name if there is one: that was edited by hand and stays
//   as it stands, and the camera goes on holding what it held.
// - Dropped: a section claimed by a held camera that is not listed. This is how a camera leaves a file.
// - Moved: the sections that nobody claimed follow those of the listed cameras, in the file's order. All
//   camera sections follow the others, of which "Common", made if missing, comes first, and are numbered
//   anew.
// Only a rewrite that was saved changes what is held, so a failed one is tried again with the same claims.
// The store relies on Holds to keep a camera in its old file until the new one has it.
bool CameraFile::WriteCameraFile(const Cameras& cameras) {
  std::optional<IniDocument> document = IniDocument::Load(path_);
  if (!document) return false;

  Unclaimed unclaimed(*document);
  std::map<uint32_t, std::optional<IniSection>> formerSections;
  for (const Held& held : held_) formerSections[held.serial] = unclaimed.ClaimByContent(held.inFile);

  std::vector<IniSection> sections;
  std::vector<Held> nowHeld;
  for (const Camera& camera : cameras) {
    const std::string content = ContentOf(SerializeCamera(camera));
    std::optional<IniSection>& former = formerSections[camera.serial];
    // A camera that comes from another set may be in this one already.
    if (!former) former = unclaimed.ClaimByContent(content);

    // A section that was edited by hand stands, unless its camera was edited too: then there will be both.
    const Held* held = Find(camera);
    const bool yields = !former && held && held->inMemory == content;
    if (std::optional<IniSection> edited = yields ? unclaimed.ClaimByName(camera.name) : std::nullopt) {
      sections.push_back(std::move(*edited));
      nowHeld.push_back(*held);
    } else {
      sections.push_back(SerializeCamera(camera, former.value_or(IniSection())));
      nowHeld.push_back({camera.serial, content, content});
    }
  }
  unclaimed.AppendTo(sections);
  Number(sections);

  PutCommonFirst(document->sections);
  std::ranges::move(sections, std::back_inserter(document->sections));
  if (!document->Save(platform::Backup::KeepAsBak)) return false;
  held_ = std::move(nowHeld);
  return true;
}

void CameraFile::LetGo(const Cameras& cameras) {
  std::erase_if(held_, [&](const Held& held) { return HasCamera(cameras, held.serial); });
}

void CameraFile::LetGoOfAllBut(const Cameras& cameras) {
  std::erase_if(held_, [&](const Held& held) { return !HasCamera(cameras, held.serial); });
}

bool CameraFile::HoldsAsItIs(const Camera& camera) const {
  const Held* held = Find(camera);
  return held && held->inMemory == ContentOf(SerializeCamera(camera));
}

const CameraFile::Held* CameraFile::Find(const Camera& camera) const {
  const auto held = std::ranges::find(held_, camera.serial, &Held::serial);
  return held == held_.end() ? nullptr : &*held;
}

}
