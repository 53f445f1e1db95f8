/*
 * Opens the SimConnect session and makes every registration that depends on it. The handle goes
 * into the shared SimConnectSession first, because the calls that follow are not passed it. Events
 * are mapped and subscribed before the dispatch callback is named, which comes last. After that,
 * messages flow to SimConnectDispatch.
 */
#include "module/entry/connection.h"

#include "module/camera/view_events.h"
#include "module/core/aids/fuel.h"
#include "module/core/aircraft.h"
#include "module/core/ids.h"
#include "module/core/lvar_service.h"
#include "module/core/simconnect_api.h"
#include "module/entry/dispatch.h"
#include "shared/command_entry.h"

namespace entry {
namespace {

using namespace core;

struct NamedEvent {
  DWORD id;
  const char* name;
};

constexpr NamedEvent kInterceptedAxes[] = {
    {event::AxisThrottleSet, "AXIS_THROTTLE_SET"},
    {event::AxisElevatorSet, "AXIS_ELEVATOR_SET"},
    {event::AxisAileronsSet, "AXIS_AILERONS_SET"},
    {event::AxisRudderSet, "AXIS_RUDDER_SET"},
};

constexpr NamedEvent kSystemEvents[] = {
    {event::SimStart, "SimStart"},
    {event::SimStop, "SimStop"},
    {event::Pause, "Pause"},
    {event::FlightLoaded, "FlightLoaded"},
    {event::AircraftLoaded, "AircraftLoaded"},
};

// Both groups ask for the same priority, so the one that asks first is served first. That order lets a value
// that is sent past the kneeboard's group reach the simulator without being intercepted again.
void RegisterFlightAidEvents() {
  // A maskable event stops at this group, so what the player's axis sends reaches the simulator
  // only if it is sent on from here.
  for (const NamedEvent& axis : kInterceptedAxes) {
    SimConnectApi.MapClientEventToSimEvent(axis.id, axis.name);
    SimConnectApi.AddClientEventToNotificationGroup(group::Axes, axis.id, /*maskable*/ TRUE);
  }
  SimConnectApi.SetNotificationGroupPriority(group::Axes, fsx::kPriorityHighestMaskable);

  SimConnectApi.MapClientEventToSimEvent(event::KneeboardView, "KNEEBOARD_VIEW");
  SimConnectApi.MapClientEventToSimEvent(event::ThrottleSet, "THROTTLE_SET");
  // Not maskable, so the simulator still acts on the event and Ventrix merely hears of it.
  // THROTTLE_SET is mapped but joins no group here: it gets a number to be sent by, and is not
  // reported.
  SimConnectApi.AddClientEventToNotificationGroup(group::Kneeboard, event::KneeboardView, /*maskable*/ FALSE);
  SimConnectApi.SetNotificationGroupPriority(group::Kneeboard, fsx::kPriorityHighestMaskable);
}

}

bool OpenSimConnectSession() {
  HANDLE session = nullptr;
  // Open is null when no SimConnect library was loaded, so it is tested before it is called.
  if (!SimConnectApi.Open ||
      FAILED(SimConnectApi.Open(&session, shared::kVentrixName, nullptr, 0, nullptr, 0))) {
    return false;
  }
  SimConnectSession = session;

  RegisterFlightAidEvents();
  DefineAircraftData();
  fuel::DefineFuelLevels();
  for (const NamedEvent& system : kSystemEvents) SimConnectApi.SubscribeToSystemEvent(system.id, system.name);
  OpenLvarService();
  camera::RegisterCameraEvents();
  // One call is enough inside the simulator's process: later messages reach the callback without
  // polling.
  SimConnectApi.CallDispatch(SimConnectDispatch, nullptr);
  return true;
}

}
