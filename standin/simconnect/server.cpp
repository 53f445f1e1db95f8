/*
 * The exported SimConnect functions, most of them one-line bodies that SERVE wraps in a check of
 * the handle before passing the arguments to the connection, the events or the data.
 * SimConnect_Open must come first, as it gives out the handle and opens the connection.
 * CallDispatch only stores the routine and its context; messages reach the client when Deliver
 * runs. Close empties the queue and makes the events and data forget the client's definitions.
 */
#include "standin/simconnect/server.h"

#include <cstring>

namespace standin {
namespace {

// Does what a call asks, provided that it came with the open connection.
template <class Work>
HRESULT Serve(HANDLE handle, Work work) {
  SimConnectServer& server = SimConnectServer::Get();
  // The one valid handle is the server's own address, as given out by SimConnect_Open. After Close
  // the address still matches but open is false, so a late call fails too and is noted as a
  // complaint.
  if (handle != &server || !server.connection.open) {
    server.connection.Complain("a call without an open connection");
    return E_FAIL;
  }
  // Whatever the work finds wrong does not change the result. Mapping an event twice, for example,
  // still returns S_OK and shows only in the connection's complaints.
  work(server);
  return S_OK;
}

// A view of the client's own buffer, not a copy. It need only last for the call, because SetFields
// copies the values out and SetArea stores a string of its own.
std::string_view Bytes(const void* data, DWORD size) { return {static_cast<const char*>(data), size}; }

}

// Defines SimConnect_<name>, whose body finds the server as `s`.
#define SERVE(name, parameters, body)                                                         \
  STANDIN_EXPORT HRESULT __stdcall SimConnect_##name(HANDLE handle AFTER_HANDLE parameters) { \
    return Serve(handle, [&](SimConnectServer& s) { body; });                                 \
  }
// Parameters are passed to SERVE in parentheses, which keeps their commas within one macro
// argument, and this macro then unwraps them. The comma after the handle appears only if there are
// any: () gives (HANDLE handle), while (DWORD group) gives (HANDLE handle, DWORD group). A comma
// in a body must likewise stand inside parentheses.
#define AFTER_HANDLE(...) __VA_OPT__(, ) __VA_ARGS__

STANDIN_EXPORT HRESULT __stdcall SimConnect_Open(HANDLE* handle, const char*, HWND, DWORD, HANDLE, DWORD) {
  SimConnectServer& server = SimConnectServer::Get();
  // A refusal leaves the caller's handle unwritten and queues nothing.
  if (server.connection.refusesToOpen) return E_FAIL;
  *handle = &server;
  // This has to precede the Post below, because a closed connection drops what is posted to it.
  server.connection.open = true;
  constexpr size_t kNameAndVersions = 296;
  // The record here is nothing but the header, which the connection fills in. The zeros after it
  // stand in the place of the name and versions, so the client reads them as empty.
  server.connection.Post(fsx::MessageId::Open, fsx::Message{}, std::string(kNameAndVersions, '\0'));
  return S_OK;
}

STANDIN_EXPORT HRESULT __stdcall SimConnect_RetrieveString(const char* message, DWORD size, char* at,
                                                           char** text, DWORD* length) {
  // The text must start inside the message; a pointer just past its end is refused. Nothing is
  // copied: the result points into the message, which Deliver destroys once the dispatch routine
  // returns, so the client must copy what it wants to keep. The length includes the closing zero,
  // so "ABC" gives 4.
  if (at < message || at >= message + size) return E_FAIL;
  *text = at;
  *length = std::strlen(at) + 1;
  return S_OK;
}

// clang-format off
SERVE(Close, (), s.connection.Close(); s.events.ForgetClient(); s.data.ForgetClient())
SERVE(CallDispatch, (fsx::DispatchRoutine* routine, void* context),
      s.connection.dispatch = routine; s.connection.context = context)

SERVE(MapClientEventToSimEvent, (DWORD event, const char* name), s.events.Map(event, name))
SERVE(AddClientEventToNotificationGroup, (DWORD group, DWORD event, BOOL maskable),
      s.events.AddToGroup(group, event, maskable))
SERVE(RemoveClientEvent, (DWORD group, DWORD event), s.events.RemoveFromGroup(group, event))
SERVE(ClearNotificationGroup, (DWORD group), s.events.ClearGroup(group))
SERVE(SetNotificationGroupPriority, (DWORD group, DWORD priority), s.events.SetGroupPriority(group, priority))
SERVE(TransmitClientEvent, (DWORD, DWORD event, DWORD data, DWORD group, DWORD flags),
      s.events.Transmit(event, data, group, flags))

SERVE(MapInputEventToClientEvent,
      (DWORD group, const char* input, DWORD down, DWORD downValue, DWORD up, DWORD upValue, BOOL maskable),
      s.events.MapInput(group, {input, down, downValue, up, upValue, maskable != FALSE}))
SERVE(RemoveInputEvent, (DWORD group, const char* input), s.events.RemoveInput(group, input))
SERVE(ClearInputGroup, (DWORD group), s.events.ClearInputGroup(group))
SERVE(SetInputGroupPriority, (DWORD group, DWORD priority), s.events.SetInputGroupPriority(group, priority))
SERVE(SetInputGroupState, (DWORD group, DWORD state), s.events.SetInputGroupState(group, state == fsx::kStateOn))

SERVE(SubscribeToSystemEvent, (DWORD event, const char* name), s.events.Subscribe(event, name))
SERVE(UnsubscribeFromSystemEvent, (DWORD event), s.events.Unsubscribe(event))
SERVE(MenuAddItem, (const char* text, DWORD event, DWORD data), s.events.menu.push_back({{}, text, event, data}))
SERVE(MenuAddSubItem, (DWORD parent, const char* text, DWORD event, DWORD data),
      s.events.menu.push_back({parent, text, event, data}))

SERVE(AddToDataDefinition, (DWORD definition, const char* name, const char* units, fsx::DataType type, float, DWORD),
      s.data.AddField(definition, name, units, type))
SERVE(RequestDataOnSimObject, (DWORD request, DWORD definition, DWORD, DWORD period, DWORD, DWORD, DWORD, DWORD),
      if (period == fsx::kPeriodEverySimFrame) s.data.RequestChanges(request, definition))
SERVE(RequestDataOnSimObjectType, (DWORD request, DWORD definition, DWORD, DWORD),
      s.data.RequestOnce(request, definition))
SERVE(SetDataOnSimObject, (DWORD definition, DWORD, DWORD, DWORD count, DWORD size, const void* data),
      s.data.SetFields(definition, Bytes(data, count * size)))
SERVE(RequestSystemState, (DWORD request, const char* name), s.data.RequestState(request, name))
SERVE(SetSystemState, (const char* name, DWORD value, float, const char*), s.data.SetState(name, value))

SERVE(MapClientDataNameToID, (const char* name, DWORD area), s.data.NameArea(area, name))
SERVE(CreateClientData, (DWORD area, DWORD size, DWORD), s.data.CreateArea(area, size))
SERVE(AddToClientDataDefinition, (DWORD definition, DWORD, DWORD size, float, DWORD),
      s.data.DefineBlock(definition, size))
SERVE(RequestClientData, (DWORD area, DWORD request, DWORD definition, DWORD period, DWORD, DWORD, DWORD, DWORD),
      if (period == fsx::kPeriodWheneverSet) s.data.RequestArea(area, request, definition))
SERVE(SetClientData, (DWORD area, DWORD definition, DWORD, DWORD, DWORD size, const void* data),
      s.data.SetArea(area, definition, Bytes(data, size)))
// clang-format on

}
