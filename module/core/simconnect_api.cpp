/*
 * Holds the one SimConnect session and its table of functions, with helpers that fill in the
 * arguments which are the same for each caller.
 */
#include "module/core/simconnect_api.h"

#include "module/core/ids.h"

namespace core {

constinit HANDLE SimConnectSession = nullptr;
constinit SimConnectFunctions SimConnectApi{};

void CloseSimConnect() {
  SimConnectApi.Close();
  // Cleared only after Close, which still needs it; from here on each SessionCall does nothing.
  SimConnectSession = nullptr;
}

void SendPastGroup(DWORD group, DWORD event, int32_t data) {
  SimConnectApi.TransmitClientEvent(fsx::kUserObject, event, data, group, fsx::kNoFlags);
}

void SendAxisValue(DWORD event, int32_t value) { SendPastGroup(group::Kneeboard, event, value); }

void AddDataField(DWORD definition, const char* variable, const char* units, fsx::DataType type) {
  SimConnectApi.AddToDataDefinition(definition, variable, units, type, 0.0f, fsx::kNoDatumId);
}

void RequestUserAircraftData(DWORD request, DWORD definition) {
  SimConnectApi.RequestDataOnSimObjectType(request, definition, /*radius*/ 0, fsx::kUserObjectType);
}

}
