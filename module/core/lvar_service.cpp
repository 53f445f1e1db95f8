/*
 * Answers requests for panel variables through two client-data areas. OpenLvarService creates both
 * and subscribes to the request area; after that, OnLvarRequest looks up the name in each message
 * and writes the value to the reply area, with the request's cookie to tell which question it
 * answers.
 */
#include "module/core/lvar_service.h"

#include <cstring>
#include <limits>
#include <string>

#include "module/core/ids.h"
#include "module/core/simconnect_api.h"
#include "module/core/simulator.h"
#include "platform/text.h"

namespace core {
namespace {

struct LvarRequest {
  uint32_t cookie;
  char name[56];
};
// Clients in other programs read and write these same bytes, so the sizes and offsets must stay as
// they are.
static_assert(sizeof(LvarRequest) == 60 && offsetof(LvarRequest, name) == 4);

struct LvarReply {
  double value;  // not a number when there is no such variable
  uint32_t cookie;
  uint32_t reserved;
};
static_assert(sizeof(LvarReply) == 16 && offsetof(LvarReply, cookie) == 8);

void CreateArea(const char* name, DWORD id, DWORD size) {
  SimConnectApi.MapClientDataNameToID(name, id);
  SimConnectApi.CreateClientData(id, size, fsx::kNoFlags);
  SimConnectApi.AddToClientDataDefinition(id, /*offset*/ 0, size, 0.0f, fsx::kNoDatumId);
}

double ValueOf(const std::string& name) {
  // The name is looked up afresh for each request, so a variable created since the last one is
  // found.
  const int32_t id = PanelServices().check_named_variable(name.c_str());
  if (id == fsx::kNoNamedVariable) return std::numeric_limits<double>::quiet_NaN();
  return PanelServices().get_named_variable_value(id);
}

}

void OpenLvarService() {
  CreateArea("Ventrix.LvarReply", definition::LvarReply, sizeof(LvarReply));
  CreateArea("Ventrix.LvarRequest", definition::LvarRequest, sizeof(LvarRequest));
  // Without a flag for changes only, writing the same request twice brings two messages.
  SimConnectApi.RequestClientData(definition::LvarRequest, request::Lvar, definition::LvarRequest,
                                  fsx::kPeriodWheneverSet, fsx::kNoFlags, 0, 0, 0);
}

void OnLvarRequest(const fsx::DataMessage& message) {
  LvarRequest asked;
  std::memcpy(&asked, message.Data(), sizeof asked);

  const LvarReply reply{ValueOf(std::string(platform::FieldText(asked.name))), asked.cookie, 0};
  SimConnectApi.SetClientData(definition::LvarReply, definition::LvarReply, fsx::kNoFlags, /*reserved*/ 0,
                              sizeof reply, &reply);
}

}
