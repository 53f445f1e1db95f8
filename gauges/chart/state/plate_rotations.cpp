/*
 * Keeps a map from a hash of each plate's path to its quarter turns, which lookups and turns work
 * on without touching the disk. Loading and saving pass the map from and to a file of eight-byte
 * records. Saving replaces the whole file, so it goes ahead only once fileRead says that the
 * file's own records are in the map.
 */
#include "gauges/chart/state/plate_rotations.h"

#include <cstring>
#include <map>

#include "platform/files.h"
#include "platform/paths.h"

namespace chart {
namespace {

// The file is these and nothing else.
struct PlateRotation {
  uint32_t key;
  uint32_t quarterTurns;
};
static_assert(sizeof(PlateRotation) == 8);

constexpr uint32_t kTurnsPerCircle = 4;

using Rotations = std::map<uint32_t, uint32_t>;

Rotations rotations;
bool fileRead = false;

std::wstring RotationFile() { return platform::SettingsPath(L"IAPdb"); }

// FNV-1a over the path's UTF-16LE bytes.
uint32_t KeyOf(const std::wstring& path) {
  constexpr uint32_t kPrime = 16777619;
  // The path is hashed exactly as spelled, so another case or folder gives another key.
  uint32_t hash = 0x811C9DC5;
  for (const wchar_t unit : path) {
    hash = (hash ^ LOBYTE(unit)) * kPrime;
    hash = (hash ^ HIBYTE(unit)) * kPrime;
  }
  return hash;
}

Rotations ParseRotations(const std::string& bytes) {
  Rotations parsed;
  PlateRotation record;
  // A cut-off last record is ignored: 20 bytes give two records. Of records with the same key the
  // last one counts.
  for (size_t at = 0; at + sizeof record <= bytes.size(); at += sizeof record) {
    std::memcpy(&record, &bytes[at], sizeof record);
    parsed[record.key] = record.quarterTurns < kTurnsPerCircle ? record.quarterTurns : 0;
  }
  return parsed;
}

}

int32_t QuarterTurnsOf(const std::wstring& plateFile) {
  const auto found = rotations.find(KeyOf(plateFile));
  return found != rotations.end() ? found->second : 0;
}

void AddQuarterTurns(const std::wstring& plateFile, int32_t turns) {
  uint32_t& stored = rotations[KeyOf(plateFile)];
  // The sum is unsigned and wraps at 2^32, a multiple of 4, so negative turns work: 0 and -1 give
  // 4294967295 % 4 = 3.
  stored = (stored + turns) % kTurnsPerCircle;
}

void LoadPlateRotations() {
  const std::optional<std::string> bytes = platform::ReadFileOrEmpty(RotationFile());
  if (!bytes) return;
  // merge adds just the keys that the map lacks. An entry turned back to 0 counts as present and
  // keeps the file's value out.
  rotations.merge(ParseRotations(*bytes));
  fileRead = true;
}

void SavePlateRotations() {
  if (!fileRead) LoadPlateRotations();
  if (!fileRead) return;

  std::string bytes;
  for (const auto& [key, quarterTurns] : rotations) {
    const PlateRotation record{key, quarterTurns};
    // Plates at 0 turns need no record, because QuarterTurnsOf answers 0 for an unknown key.
    if (quarterTurns != 0) bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
  }
  platform::ReplaceWholeFile(RotationFile(), bytes);
}

}
