#include <windows.h>
// After windows.h.
#include <tlhelp32.h>
#include <winternl.h>

#include "standin/desktop/messages.h"
#include "tests/endurance/gestures.h"

namespace {

constexpr int kGesturesPerFlight = 50;
constexpr int kFlightsPerRound = 2;

int CountThreads(LongFlight&) {
  const platform::UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  THREADENTRY32 thread{};
  thread.dwSize = sizeof thread;
  int count = 0;
  for (bool more = Thread32First(snapshot.get(), &thread); more;
       more = Thread32Next(snapshot.get(), &thread)) {
    count += thread.th32OwnerProcessID == GetCurrentProcessId();
  }
  return count;
}

// The compiler's runtime makes a semaphore for each of its few locks, and has no way to close them when its
// DLL is unloaded. Our own code makes none.
bool IsSemaphore(HANDLE handle) {
  static const auto query =
      platform::FindExport<decltype(&NtQueryObject)>(GetModuleHandleA("ntdll.dll"), "NtQueryObject");
  UNICODE_STRING type[64] = {};
  query(handle, ObjectTypeInformation, type, sizeof type, nullptr);
  return type->Buffer && std::wstring_view(type->Buffer) == L"Semaphore";
}

// Wine does not count handles or GDI objects for a process, so each possible one is asked for.
int CountHandles(LongFlight&) {
  constexpr uintptr_t kStride = 4, kHighest = 0x4000;
  int count = 0;
  DWORD flags;
  for (uintptr_t handle = kStride; handle < kHighest; handle += kStride) {
    const auto candidate = reinterpret_cast<HANDLE>(handle);
    count += GetHandleInformation(candidate, &flags) && !IsSemaphore(candidate);
  }
  return count;
}

int CountGdiObjects(LongFlight&) {
  int count = 0;
  for (uintptr_t index = 1; index <= MAXWORD; ++index)
    count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
  return count;
}

// Those that are in use, found by taking all the others.
int CountThreadLocalSlots(LongFlight&) {
  constexpr int kSlotsOfProcess = 1088;
  std::vector<DWORD> unused;
  for (DWORD slot; (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;) unused.push_back(slot);
  for (const DWORD slot : unused) TlsFree(slot);
  return kSlotsOfProcess - unused.size();
}

constexpr struct {
  const char* name;
  int (*count)(LongFlight&);
} kResources[] = {
    {"threads", CountThreads},
    {"handles", CountHandles},
    {"GDI objects", CountGdiObjects},
    {"thread-local slots", CountThreadLocalSlots},
    {"hooks", [](LongFlight& flight) -> int { return flight.hooks.size(); }},
    {"joysticks", [](LongFlight& flight) { return flight.joysticks.openDevices; }},
};

std::vector<int> CountResources(LongFlight& flight) {
  std::vector<int> counts;
  for (const auto& resource : kResources) counts.push_back(resource.count(flight));
  return counts;
}

void FlyOnce(LongFlight& flight, uint32_t seed) {
  flight.random = Random(seed);
  Install(flight.folders, flight.files);
  flight.Load(LongFlight::With::Gauges);
  flight.Begin();
  Roam(flight, kGesturesPerFlight);
  flight.End();
  standin::PumpMessages();

  CHECK(!GetModuleHandleA("Ventrix.dll"));
  CHECK(!GetModuleHandleA("Dialmark.dll"));
  CHECK(!standin::World::WeatherIsRedirected());
  CHECK(flight.hooks.empty());
}

}

TEST_CASE_FIXTURE(LongFlight, "loading, flying and unloading leaves nothing behind") {
  ForEachSeed([&](uint32_t seed) {
    // Windows keeps much of what it makes on first use, so the count begins after a flight like the others.
    Scene("the first flight");
    FlyOnce(*this, seed);
    const std::vector<int> before = CountResources(*this);

    for (int flight = 0; flight < kFlightsPerRound; ++flight) {
      Scene("the same flight again");
      FlyOnce(*this, seed);
    }
    const std::vector<int> after = CountResources(*this);
    for (size_t i = 0; i < before.size(); ++i) {
      CHECK_MESSAGE(after[i] <= before[i], std::string(kResources[i].name));
      std::printf("%s: %d, then %d\n", kResources[i].name, before[i], after[i]);
    }
  });
}
