// The stand-in for the simulator: it loads the built DLLs as the simulator does and lets a program fly them.
// Every step delivers the messages that it brings about before it returns.
#pragma once

#include <list>
#include <string>

#include "platform/handle.h"
#include "standin/aircraft.h"
#include "standin/calculator.h"
#include "standin/desktop/joysticks.h"
#include "standin/folders.h"
#include "standin/gauges/gauge_host.h"
#include "standin/panel_system.h"
#include "standin/radios.h"
#include "standin/simconnect/server.h"
#include "standin/view.h"
#include "standin/world.h"

namespace standin {

class Simulator {
 public:
  // A new installation with empty settings. The simulator's own modules are loaded, the add-on is not.
  Simulator();
  ~Simulator();

  // Loads one of the stand-in's DLLs, or takes one away as if the simulator did not have it.
  HMODULE LoadModule(const std::string& name);
  void RemoveModule(const std::string& name);

  // From the desktop into a running flight, and back; a restart keeps the files. Dialmark takes part only
  // once gauges.Load() has been called.
  void Launch();
  void Exit();
  void Restart();

  // The single steps of those.
  void LoadVentrix();
  void StartVentrix(bool withPanels = true);
  void StopVentrix();
  void UnloadVentrix();
  void SimStart();
  void SimStop();
  void Pause(bool paused);
  void LoadFlight();

  // Makes the aircraft in that folder under folders.airplanes the user's. It keeps its variables.
  void LoadAircraft(const std::string& folder, const std::string& file = "model.air");
  std::string AircraftFolder() const;

  // Each frame is one tick of the clock, one gauge frame and one picture.
  void Frames(int count = 1);
  // Runs frames until Dialmark's workers have ended and its gauges show what came of them.
  void Settle();
  void SetOnGround(bool onGround);

  // The pilot's controls: a simulator event by its name, and inputs such as "Ctrl+K" or "joystick:0:POV:0".
  void Send(const std::string& event, int32_t data = 0);
  void Press(const std::string& input);
  void Release(const std::string& input);
  void Move(const std::string& input, int32_t position);
  void ChooseMenuItem(const std::string& text);

  // Calls Ventrix's OrvIMC.
  void Command(int32_t command, int32_t argument = 0);

  // The events and key events that have reached the simulator since they were last taken.
  std::vector<Received> TakeEvents();
  std::vector<KeyEvent> TakeKeyEvents();

  void Deliver() { simConnect.connection.Deliver(); }
  HMODULE Ventrix() const { return ventrix_.get(); }

  const Folders folders;
  Aircraft aircraft;
  World world;
  View view;
  Joysticks joysticks;
  SimConnectServer simConnect{aircraft};
  PanelSystem panels{aircraft};
  Radios radios{panels};
  GaugeHost gauges{panels};
  Calculator calculator{panels};

 private:
  std::list<platform::UniqueLibrary> modules_;
  platform::UniqueLibrary ventrix_;
  bool ventrixStarted_ = false;
  bool running_ = false;
};

}
