// The values and messages of SimConnect that we use.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace fsx {

// Both are 0 but go into different parameters: the first is an object's id, the second a kind of
// object.
inline constexpr DWORD kUserObject = 0;
inline constexpr DWORD kUserObjectType = 0;
inline constexpr DWORD kNoDatumId = 0xFFFFFFFF;
inline constexpr DWORD kNoFlags = 0;

// The same number from two separate enumerations: the first is for requests of object data, the
// second for requests of client data.
inline constexpr DWORD kPeriodEverySimFrame = 3;
inline constexpr DWORD kPeriodWheneverSet = 3;
inline constexpr DWORD kOnlyWhenChanged = 1;

inline constexpr DWORD kStateOff = 0;
inline constexpr DWORD kStateOn = 1;

// Smaller numbers are served first.
inline constexpr DWORD kPriorityHighestMaskable = 10'000'000;
// Larger than the value above, so a group with this priority is served after one with that.
inline constexpr DWORD kPriorityStandard = 1'900'000'000;
// A flag of TransmitClientEvent.
inline constexpr DWORD kGroupIsPriority = 0x10;

// The numbers are SimConnect's, hence the gaps. StringV varies in length, so the items after it
// have no fixed offset.
enum class DataType : DWORD { Int32 = 1, Float32 = 3, Float64 = 4, String8 = 5, StringV = 11 };

// Tells which structure a received message really is, and must be checked before the cast. The
// three event kinds begin like EventMessage; object data, data by type and client data begin like
// DataMessage.
enum class MessageId : DWORD {
  Open = 2,
  Quit = 3,
  Event = 4,
  EventFilename = 6,
  EventFrame = 7,
  SimObjectData = 8,
  SimObjectDataByType = 9,
  SystemState = 15,
  ClientData = 16,
};

#pragma pack(push, 4)

// The common start of all messages; a dispatch routine receives a pointer to this and casts it
// according to id.
struct Message {
  DWORD size;
  DWORD version;
  MessageId id;
};

struct EventMessage {
  Message header;
  DWORD group;
  DWORD event;
  DWORD data;
};

// Object data and client data alike; the items of the definition follow it, unpadded.
struct DataMessage {
  // The items start 40 bytes into the message. They lie outside the structure, so a copy of a
  // DataMessage does not contain them. Without padding, a Float64 after an Int32 starts at byte 4
  // of the data, not at byte 8.
  const char* Data() const { return reinterpret_cast<const char*>(this + 1); }

  Message header;
  DWORD request;
  DWORD object;
  DWORD definition;
  DWORD flags;
  DWORD entry;
  DWORD entries;
  DWORD itemCount;
};

struct SystemStateMessage {
  Message header;
  DWORD request;
  DWORD integer;
  float number;
  char text[MAX_PATH];
};

#pragma pack(pop)

static_assert(sizeof(Message) == 12 && offsetof(Message, id) == 8);
static_assert(sizeof(EventMessage) == 24 && offsetof(EventMessage, event) == 16 &&
              offsetof(EventMessage, data) == 20);
static_assert(sizeof(DataMessage) == 40 && offsetof(DataMessage, request) == 12 &&
              offsetof(DataMessage, definition) == 20);
static_assert(sizeof(SystemStateMessage) == 284 && offsetof(SystemStateMessage, request) == 12 &&
              offsetof(SystemStateMessage, integer) == 16 && offsetof(SystemStateMessage, text) == 24);

using DispatchRoutine = void __stdcall(const Message* message, DWORD size, void* context);

}
