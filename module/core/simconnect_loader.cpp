/*
 * Finds a SimConnect library at run time and fills SimConnectApi with its functions. The
 * side-by-side copies in the Windows folder are tried first, then the DLL that the ordinary search
 * finds. Functions are bound into a local table that is copied to the global one only when
 * complete, so SimConnectApi is never left half filled. Failure is not reported; it shows in Open,
 * which stays null.
 */
#include "module/core/simconnect_loader.h"

#include <algorithm>
#include <functional>
#include <string>

#include "module/core/simconnect_api.h"
#include "platform/files.h"
#include "platform/handle.h"
#include "platform/modules.h"
#include "platform/paths.h"

namespace core {
namespace {

std::wstring SimConnectDllPath(const std::wstring& folder) { return folder + L"\\SimConnect.dll"; }

// The version is part of each folder's name, so the greatest name is the newest library.
HMODULE LoadNewestSideBySide() {
  const std::wstring systemRoot = platform::EnvironmentValue(L"SystemRoot");
  // With no folder to look in, LoadSimConnect goes on to the ordinary search.
  if (systemRoot.empty()) return nullptr;

  const std::wstring assemblies = systemRoot + L"\\winsxs\\";
  auto entries = platform::ListFolder(assemblies + L"*Microsoft.flightSimulator.SimConnect*");
  std::ranges::sort(entries, std::greater(), &platform::FolderEntry<wchar_t>::name);
  for (const auto& entry : entries) {
    if (!entry.isFolder) continue;
    // A folder whose DLL will not load, for instance because it holds none, is passed over for the
    // next one down.
    if (HMODULE library = LoadLibraryW(SimConnectDllPath(assemblies + entry.name).c_str())) return library;
  }
  return nullptr;
}

// False when any function is missing.
bool BindFunctions(HMODULE library, SimConnectFunctions& api) {
  bool complete = true;
  // The function's type is deduced from the table's field and not checked against the library: a
  // wrong signature in SimConnectFunctions still compiles and binds, and goes wrong only when it
  // is called.
  const auto bind = [&]<class Function>(Function*& function, const char* name) {
    function = platform::FindExport<Function*>(library, name);
    // One missing function keeps this false for good, though the rest are still looked up.
    complete = complete && function;
  };
  bind(api.AddClientEventToNotificationGroup.function, "SimConnect_AddClientEventToNotificationGroup");
  bind(api.AddToClientDataDefinition.function, "SimConnect_AddToClientDataDefinition");
  bind(api.AddToDataDefinition.function, "SimConnect_AddToDataDefinition");
  bind(api.CallDispatch.function, "SimConnect_CallDispatch");
  bind(api.ClearInputGroup.function, "SimConnect_ClearInputGroup");
  bind(api.ClearNotificationGroup.function, "SimConnect_ClearNotificationGroup");
  bind(api.Close.function, "SimConnect_Close");
  bind(api.CreateClientData.function, "SimConnect_CreateClientData");
  bind(api.MapClientDataNameToID.function, "SimConnect_MapClientDataNameToID");
  bind(api.MapClientEventToSimEvent.function, "SimConnect_MapClientEventToSimEvent");
  bind(api.MapInputEventToClientEvent.function, "SimConnect_MapInputEventToClientEvent");
  bind(api.MenuAddItem.function, "SimConnect_MenuAddItem");
  bind(api.MenuAddSubItem.function, "SimConnect_MenuAddSubItem");
  // Open and RetrieveString are plain pointers and not SessionCalls: Open is what creates the
  // session, and RetrieveString does not take one.
  bind(api.Open, "SimConnect_Open");
  bind(api.RemoveClientEvent.function, "SimConnect_RemoveClientEvent");
  bind(api.RemoveInputEvent.function, "SimConnect_RemoveInputEvent");
  bind(api.RequestClientData.function, "SimConnect_RequestClientData");
  bind(api.RequestDataOnSimObject.function, "SimConnect_RequestDataOnSimObject");
  bind(api.RequestDataOnSimObjectType.function, "SimConnect_RequestDataOnSimObjectType");
  bind(api.RequestSystemState.function, "SimConnect_RequestSystemState");
  bind(api.RetrieveString, "SimConnect_RetrieveString");
  bind(api.SetClientData.function, "SimConnect_SetClientData");
  bind(api.SetDataOnSimObject.function, "SimConnect_SetDataOnSimObject");
  bind(api.SetInputGroupPriority.function, "SimConnect_SetInputGroupPriority");
  bind(api.SetInputGroupState.function, "SimConnect_SetInputGroupState");
  bind(api.SetNotificationGroupPriority.function, "SimConnect_SetNotificationGroupPriority");
  bind(api.SetSystemState.function, "SimConnect_SetSystemState");
  bind(api.SubscribeToSystemEvent.function, "SimConnect_SubscribeToSystemEvent");
  bind(api.TransmitClientEvent.function, "SimConnect_TransmitClientEvent");
  bind(api.UnsubscribeFromSystemEvent.function, "SimConnect_UnsubscribeFromSystemEvent");
  return complete;
}

}

void LoadSimConnect() {
  platform::UniqueLibrary library(LoadNewestSideBySide());
  if (!library) library.reset(LoadLibraryA("SimConnect.dll"));

  SimConnectFunctions api{};
  // Returning here lets the unique handle unload the library, which is possible because none of
  // its functions has reached SimConnectApi yet.
  if (!BindFunctions(library.get(), api)) return;
  SimConnectApi = api;
  // Without the release the library would be unloaded on return, and the pointers just copied
  // would lead nowhere.
  library.release();  // It stays for the life of the process.
}

}
