/*
 * Reads the simulator's Package folder: the path of the module to load from dll-entry.xml, and the
 * camera GUIDs from camera-definitions.cfg. Both go through PackagePath, so a missing file throws
 * before anything is parsed.
 */
#include "standin/package.h"

#include <stdexcept>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/text.h"
#include "standin/folders.h"

namespace standin {
namespace {

// What the first element of that name holds; empty when there is none.
std::string Element(const std::string& xml, const std::string& name) {
  const size_t open = xml.find('<' + name + '>');
  const size_t close = xml.find("</" + name + '>', open);
  // This covers a missing opening tag too, since a search that starts at npos finds nothing. In
  // "<Path>a.dll</Path>" open is 0, start 6 and close 11, which leaves "a.dll".
  if (close == xml.npos) return {};
  const size_t start = xml.find('>', open) + 1;
  return xml.substr(start, close - start);
}

}

std::string PackagePath(const std::string& name) {
  std::string path = platform::SimulatorFolder() + "Package\\" + name;
  if (!platform::Exists(path)) throw std::runtime_error("the package has no " + name);
  return path;
}

std::string PackagedModulePath() {
  const std::string entry = Element(FileContent(PackagePath("dll-entry.xml")), "Launch.Addon");
  // A missing element reads as empty, which is not "False", so both flags must be present and
  // spelled exactly so.
  if (Element(entry, "Disabled") != "False" || Element(entry, "ManualLoad") != "False") {
    throw std::runtime_error("the entry for dll.xml loads nothing");
  }
  return Element(entry, "Path");
}

std::vector<GUID> PackagedCameraDefinitions() {
  constexpr size_t kRoom = 1024;
  const platform::Profile file(PackagePath("camera-definitions.cfg"));
  std::vector<GUID> definitions;
  for (const std::string& section : file.SectionNames(kRoom)) {
    if (!section.starts_with("CameraDefinition.")) continue;
    const std::wstring text = platform::Widen(file.ReadText(section, "Guid", kRoom));
    // A text that does not parse as a GUID in braces is left out without an error, so there can be
    // fewer results than sections.
    if (GUID guid; SUCCEEDED(IIDFromString(text.c_str(), &guid))) definitions.push_back(guid);
  }
  return definitions;
}

}
