/*
 * Asks SimConnect about the user's aircraft and keeps the answers in globals that other code, such
 * as the throttle, reads. The Request functions only send a question; the matching Take function
 * stores the answer once it has arrived. Taking a path also looks up the aircraft's numbers in the
 * settings file, so LoadSettings must have run by then.
 */
#include "module/core/aircraft.h"

#include <cstdlib>
#include <cstring>

#include "module/core/ids.h"
#include "module/core/settings.h"
#include "module/core/simconnect_api.h"
#include "platform/paths.h"
#include "platform/profile.h"

namespace core {
namespace {

using fsx::DataType;

struct Field {
  const char* variable;
  const char* units;
  DataType type;
};

// In the order of AircraftRecord.
constexpr Field kAircraftFields[] = {
    {"THROTTLE LOWER LIMIT", "percent", DataType::Float64},
    {"ENGINE TYPE", "Enum", DataType::Int32},
    {"CATEGORY", nullptr, DataType::String8},
    {"WING SPAN", "m", DataType::Float32},
    {"VISUAL MODEL RADIUS", "m", DataType::Float32},
    {"MAX GROSS WEIGHT", "kg", DataType::Float32},
    {"TITLE", nullptr, DataType::StringV},
};

uint32_t ClassOf(const AircraftRecord& aircraft) {
  // Only the first letter is tested, and it matters only for piston and turboprop engines: a jet
  // stays Jet whatever its category.
  const bool helicopter = aircraft.category[0] == 'H';
  switch (aircraft.engineType) {
    case EngineType::Piston: return helicopter ? aircraft_class::PistonHelicopter : aircraft_class::Piston;
    case EngineType::Jet: return aircraft_class::Jet;
    case EngineType::None: return aircraft_class::Glider;
    case EngineType::HelicopterTurbine: return aircraft_class::TurbineHelicopter;
    case EngineType::Turboprop:
      return helicopter ? aircraft_class::TurbineHelicopter : aircraft_class::Turboprop;
  }
  // An engine type that the enum lacks, such as 4, ends up here.
  return aircraft_class::Unknown;
}

// The aircraft's entry stands under its file's name, or under "folder\name" where names clash.
std::string ReadAirGroupsEntry(const std::string& path) {
  constexpr size_t kExtensionLength = 4;
  constexpr size_t kMaxLength = 255;

  std::string name = platform::FileNameOf(path);
  // The sizes are equal when the path has no folder part, and a name of four characters or fewer
  // would be empty without its extension.
  if (name.size() == path.size() || name.size() <= kExtensionLength) return {};
  name.resize(name.size() - kExtensionLength);

  const platform::Profile file(SettingsFile);
  const std::string entry = file.ReadText("AirGroups", name, kMaxLength);
  if (!entry.empty()) return entry;
  const std::string folder = platform::FolderOf(path);
  // The folder's closing separator is cut off first, so that FileNameOf finds the last folder's
  // own name: "C:\Planes\Alpha\Beta.air" is looked up as "Alpha\Beta".
  const std::string folderName = platform::FileNameOf(std::string_view(folder).substr(0, folder.size() - 1));
  return file.ReadText("AirGroups", folderName + '\\' + name, kMaxLength);
}

std::vector<int32_t> PositiveNumbersOf(const std::string& text) {
  std::vector<int32_t> numbers;
  char* end = nullptr;
  for (const char* at = text.c_str();; at = end) {
    const long number = std::strtol(at, &end, 10);
    // strtol leaves end where it began when it finds no number, so reading stops at the first
    // other text: "3 0 -2 7 x 9" gives 3 and 7.
    if (end == at) return numbers;
    if (number > 0) numbers.push_back(number);
  }
}

}

AircraftRecord AircraftData{};
std::string AircraftPath;
std::string AircraftTitle;
uint32_t AircraftClassFlags = aircraft_class::Unknown;
std::vector<int32_t> AirGroupList;
// True until the first answer arrives, so the wind hook limits nothing before then.
std::atomic<bool> OnGround = true;

void DefineAircraftData() {
  // SimConnect returns the values in the order they were added, which lets TakeAircraftData copy
  // the fixed part in one block.
  for (const Field& field : kAircraftFields) {
    AddDataField(definition::AircraftData, field.variable, field.units, field.type);
  }
  AddDataField(definition::OnGround, "SIM ON GROUND", "Bool", DataType::Int32);
  SimConnectApi.RequestDataOnSimObject(request::OnGround, definition::OnGround, fsx::kUserObject,
                                       fsx::kPeriodEverySimFrame, fsx::kOnlyWhenChanged, 0, 0, 0);
}

void RequestAircraftPath() { SimConnectApi.RequestSystemState(request::AircraftLoaded, "AircraftLoaded"); }

void TakeAircraftPath(std::string_view path) {
  AircraftPath = path;
  AirGroupList = PositiveNumbersOf(ReadAirGroupsEntry(AircraftPath));
}

void RequestAircraftData() { RequestUserAircraftData(request::AircraftData, definition::AircraftData); }

void TakeAircraftData(const fsx::DataMessage& answer, DWORD size) {
  std::memcpy(&AircraftData, answer.Data(), sizeof AircraftData);
  AircraftClassFlags = ClassOf(AircraftData);

  char* title = nullptr;
  DWORD length = 0;
  const char* titleField = answer.Data() + sizeof AircraftData;
  // The title varies in length, so SimConnect has to locate it within the message. On failure the
  // title becomes empty and does not keep the previous aircraft's.
  const HRESULT result = SimConnectApi.RetrieveString(&answer.header, size, titleField, &title, &length);
  AircraftTitle = SUCCEEDED(result) && title ? title : "";
}

void TakeOnGround(const fsx::DataMessage& answer) {
  int32_t onGround;
  std::memcpy(&onGround, answer.Data(), sizeof onGround);
  OnGround = onGround != 0;
}

}
