// SimConnect, which Ventrix loads itself, and the one connection to it.
#pragma once

#include "platform/fsx/simconnect.h"

namespace core {

// Null while no connection is open.
extern HANDLE SimConnectSession;

// A function that takes the connection first. Calling it supplies the connection, or does nothing while there
// is none, so that no caller has to ask.
template <class... Arguments>
struct SessionCall {
  void operator()(Arguments... arguments) const {
    if (SimConnectSession) function(SimConnectSession, arguments...);
  }

  HRESULT(__stdcall* function)(HANDLE, Arguments...);
};

struct SimConnectFunctions {
  // Null unless every function was found.
  HRESULT(__stdcall* Open)
  (HANDLE* session, const char* name, HWND, DWORD message, HANDLE event, DWORD config);
  HRESULT(__stdcall* RetrieveString)
  (const fsx::Message*, DWORD size, const void* at, char** text, DWORD* length);

  // group, event, maskable
  SessionCall<DWORD, DWORD, BOOL> AddClientEventToNotificationGroup;
  // definition, offset, size, epsilon, datum id
  SessionCall<DWORD, DWORD, DWORD, float, DWORD> AddToClientDataDefinition;
  // definition, variable, units, type, epsilon, datum id
  SessionCall<DWORD, const char*, const char*, fsx::DataType, float, DWORD> AddToDataDefinition;
  // routine, context
  SessionCall<fsx::DispatchRoutine*, void*> CallDispatch;
  SessionCall<DWORD> ClearInputGroup;
  SessionCall<DWORD> ClearNotificationGroup;
  SessionCall<> Close;
  // area, size, flags
  SessionCall<DWORD, DWORD, DWORD> CreateClientData;
  // name, area
  SessionCall<const char*, DWORD> MapClientDataNameToID;
  // event, the simulator's name for it (empty for a private event)
  SessionCall<DWORD, const char*> MapClientEventToSimEvent;
  // input group, input, down event, down value, up event, up value, maskable
  SessionCall<DWORD, const char*, DWORD, DWORD, DWORD, DWORD, BOOL> MapInputEventToClientEvent;
  // text, event, data
  SessionCall<const char*, DWORD, DWORD> MenuAddItem;
  // parent's event, text, event, data
  SessionCall<DWORD, const char*, DWORD, DWORD> MenuAddSubItem;
  // group, event
  SessionCall<DWORD, DWORD> RemoveClientEvent;
  // input group, input
  SessionCall<DWORD, const char*> RemoveInputEvent;
  // area, request, definition, period, flags, origin, interval, limit
  SessionCall<DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD> RequestClientData;
  // request, definition, object, period, flags, origin, interval, limit
  SessionCall<DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD> RequestDataOnSimObject;
  // request, definition, radius, object type
  SessionCall<DWORD, DWORD, DWORD, DWORD> RequestDataOnSimObjectType;
  // request, state
  SessionCall<DWORD, const char*> RequestSystemState;
  // area, definition, flags, reserved, size, data
  SessionCall<DWORD, DWORD, DWORD, DWORD, DWORD, const void*> SetClientData;
  // definition, object, flags, element count, element size, data
  SessionCall<DWORD, DWORD, DWORD, DWORD, DWORD, const void*> SetDataOnSimObject;
  // input group, priority
  SessionCall<DWORD, DWORD> SetInputGroupPriority;
  // input group, state
  SessionCall<DWORD, DWORD> SetInputGroupState;
  // group, priority
  SessionCall<DWORD, DWORD> SetNotificationGroupPriority;
  // state, integer, number, text
  SessionCall<const char*, DWORD, float, const char*> SetSystemState;
  // event, name
  SessionCall<DWORD, const char*> SubscribeToSystemEvent;
  // object, event, data, group or priority, flags
  SessionCall<DWORD, DWORD, DWORD, DWORD, DWORD> TransmitClientEvent;
  SessionCall<DWORD> UnsubscribeFromSystemEvent;
};

extern SimConnectFunctions SimConnectApi;

void CloseSimConnect();

// Sends an event to the user's aircraft. It reaches the groups that are served after the given one, and
// then the simulator.
void SendPastGroup(DWORD group, DWORD event, int32_t data);

// Sends a value for a control axis or the throttle, past the group that intercepts the axes.
void SendAxisValue(DWORD event, int32_t value);

// Adds a simulator variable to a data definition. Text has no units.
void AddDataField(DWORD definition, const char* variable, const char* units, fsx::DataType type);

// Asks once for a definition's values on the user's aircraft.
void RequestUserAircraftData(DWORD request, DWORD definition);

}
