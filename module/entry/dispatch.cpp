/*
 * Takes the messages of the SimConnect connection and passes each to its handler. Route chooses by
 * message id; the handlers below it then choose by event, request or definition number. An answer
 * whose number matches nothing is dropped, while an unmatched plain event goes on to the camera.
 * Messages that come while ModuleRunning is false are ignored.
 */
#include "module/entry/dispatch.h"

#include <algorithm>

#include "module/camera/dialogs/dialogs.h"
#include "module/camera/model/camera_list.h"
#include "module/camera/view/smoothing.h"
#include "module/camera/view_events.h"
#include "module/commands/triggers.h"
#include "module/core/aids/autotrim.h"
#include "module/core/aids/fuel.h"
#include "module/core/aids/throttle.h"
#include "module/core/aircraft.h"
#include "module/core/ids.h"
#include "module/core/lvar_service.h"
#include "module/core/simconnect_api.h"
#include "module/core/simulator.h"
#include "module/entry/flight_events.h"
#include "platform/guard.h"
#include "platform/text.h"

namespace entry {
namespace {

using namespace core;

// Any client may send any number for an axis. None that a real control gives is changed by this.
int32_t AxisValueOf(const fsx::EventMessage& message) {
  // The data is taken as a signed number and then held to 16 bits: 40000 becomes 32767, and -50000
  // becomes -32768.
  return std::clamp<int32_t>(message.data, INT16_MIN, INT16_MAX);
}

void OnEvent(const fsx::EventMessage& message) {
  // Numbers below WisptapLimit belong to the wisptap commands. They are taken out first, as the
  // default case would otherwise give them to the camera.
  if (message.event < event::WisptapLimit) return wisptap::OnWisptapCommandEvent(message.event, message.data);
  switch (message.event) {
    case event::SimStart: return OnSimStart();
    case event::SimStop: return OnSimStop();
    case event::Pause: return OnPause(message.data != 0);
    case event::AxisThrottleSet: return throttle::OnThrottleAxisEvent(AxisValueOf(message));
    case event::AxisElevatorSet:
    case event::AxisAileronsSet:
    case event::AxisRudderSet: return autotrim::OnAxisEvent(message.event, AxisValueOf(message));
    default: return camera::OnCameraEvent(message.event, message.data);
  }
}

// The file name in the message is not read. After an aircraft load the path is asked for
// separately and arrives as a system state.
void OnFileEvent(const fsx::EventMessage& message) {
  if (message.event == event::FlightLoaded) OnFlightLoaded();
  if (message.event == event::AircraftLoaded) OnAircraftLoaded();
}

void OnFrame() {
  if (camera::CurrentCamera) camera::CameraFrameUpdate(*camera::CurrentCamera);
}

void OnObjectData(const fsx::DataMessage& answer) {
  if (answer.request == request::OnGround) TakeOnGround(answer);
}

void OnObjectDataByType(const fsx::DataMessage& answer, DWORD size) {
  if (answer.request == request::AircraftData) OnAircraftData(answer, size);
  if (answer.request == request::FuelLevels) fuel::SaveFuelLevels(answer);
}

void OnSystemState(const fsx::SystemStateMessage& answer) {
  // An answer of 0 opens nothing.
  if (answer.request == request::DialogMode && answer.integer != 0) camera::OpenPendingCameraDialog();
  if (answer.request == request::AircraftLoaded) OnAircraftLoadedState(platform::FieldText(answer.text));
}

void OnClientData(const fsx::DataMessage& message) {
  // Both numbers must match, so client data that answers another request or has another layout is
  // not read as an Lvar request.
  if (message.request == request::Lvar && message.definition == definition::LvarRequest)
    OnLvarRequest(message);
}

template <class Whole>
const Whole& As(const fsx::Message& header) {
  // Sees the whole message behind its common header. This holds only once the id has shown which
  // kind of message it is, so Route calls it inside the matching case.
  return reinterpret_cast<const Whole&>(header);
}

void Route(const fsx::Message& message, DWORD size) {
  using enum fsx::MessageId;
  switch (message.id) {
    case Open: return OnConnected();
    case Quit: return CloseSimConnect();
    case Event: return OnEvent(As<fsx::EventMessage>(message));
    case EventFilename: return OnFileEvent(As<fsx::EventMessage>(message));
    case EventFrame: return OnFrame();
    case SimObjectData: return OnObjectData(As<fsx::DataMessage>(message));
    case SimObjectDataByType: return OnObjectDataByType(As<fsx::DataMessage>(message), size);
    case SystemState: return OnSystemState(As<fsx::SystemStateMessage>(message));
    case ClientData: return OnClientData(As<fsx::DataMessage>(message));
    default: return;
  }
}

}

void __stdcall SimConnectDispatch(const fsx::Message* message, DWORD size, void*) {
  // Start sets ModuleRunning before it opens the session, and Stop clears it before it closes
  // anything, so no handler runs on features that are not set up or are being taken down.
  if (ModuleRunning) platform::Guarded([&] { Route(*message, size); });
}

}
