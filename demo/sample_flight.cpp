/*
 * Builds the sample flight step by step in the constructor and puts its state into words. The
 * region is written first because its folders, chart and position feed the later steps. The
 * settings files are then installed and pointed at the region, and the aircraft is placed before
 * the gauges load and the simulator launches. The describing methods read the live view and
 * radios, whereas taking the received events also uses them up.
 */
#include "demo/sample_flight.h"

#include <cmath>

#include "platform/profile.h"
#include "platform/text.h"
#include "standin/package.h"
#include "standin/samples/region/region.h"

namespace demo {
namespace {

using platform::Format;

// The name is relative to the package's samples folder, while the path is the complete target,
// file name included.
void InstallSample(const std::string& name, const std::string& path) {
  standin::PutFile(path, standin::FileContent(standin::PackagePath("samples\\" + name)));
}

void InstallSamples(const standin::Simulator& simulator) {
  const std::string& settings = simulator.folders.settings;
  for (const char* name : {"Ventrix.cfg", "Orvscripts.cfg", "Orvcameras.cfg", "Folioscope.cfg"}) {
    InstallSample(name, settings + name);
  }
  // The same file name as in the settings folder, but from the sample's aircraft subfolder into
  // the aircraft's own folder.
  InstallSample("aircraft\\Orvcameras.cfg", simulator.AircraftFolder() + "Orvcameras.cfg");
  // The simulator keeps this file for every aircraft that has flown.
  standin::PutFile(settings + "SimObjects\\Trainer\\state.cfg", "");
}

// Has to follow InstallSamples, which puts in place the Folioscope.cfg that is changed here.
void PointChartGaugeAt(const samples::Region& region, const std::string& settingsFolder) {
  const platform::Profile settings(settingsFolder + "Folioscope.cfg");
  for (const char* key : {"Start", "Last"}) {
    settings.WriteText("ChartFolder", key, region.chartFolder);
    settings.WriteText("PlateFolder", key, region.plateFolder);
  }
  settings.WriteText("Viewer", "ICAOfilter", "X");  // as every airport of the region begins
  settings.WriteSection("MapSlot.0", {"File=" + region.homeChart, "X=640", "Y=370"});
}

void PutOnFinal(standin::Aircraft& aircraft, const samples::Region& region) {
  constexpr int kJetEngine = 1;
  aircraft["ENGINE TYPE"] = kJetEngine;
  aircraft["THROTTLE LOWER LIMIT"] = -25;
  aircraft["SIM ON GROUND"] = false;
  aircraft["PLANE LATITUDE"] = region.latitude;
  aircraft["PLANE LONGITUDE"] = region.longitude;
  aircraft["PLANE ALTITUDE"] = 800;
  aircraft["PLANE HEADING DEGREES TRUE"] = region.heading;
}

// So that nothing is shown as "-0".
double Rounded(double value, double step) { return std::round(value / step) * step + 0.0; }

// Each hexadecimal digit of the code is one decimal digit, and the leading 1 of the frequency is
// not stored: 0x2785 gives 27 and 85, shown as 127.85.
std::string Megahertz(uint32_t code) { return Format("1%02x.%02x", code >> 8, code & 0xFF); }

std::string Describe(const char* name, const standin::Radio& radio) {
  return Format("%s %s (standby %s)", name, Megahertz(radio.active).c_str(),
                Megahertz(radio.standby).c_str());
}

}

SampleFlight::SampleFlight() {
  const samples::Region region = samples::WriteRegion(folders.user, folders.settings);
  InstallSamples(*this);
  PointChartGaugeAt(region, folders.settings);
  PutOnFinal(aircraft, region);
  // First, since a binding to a DLL that is not loaded is dropped.
  gauges.Load();
  Launch();
}

std::string SampleFlight::DescribeView() const {
  if (view.definition == GUID{}) return "the simulator's own cockpit";
  return Format("\"%s\" at %.2f %.2f %.2f m, pitch %.0f, heading %.0f, zoom %.2f", view.Title().c_str(),
                Rounded(view.position.x, 0.01), Rounded(view.position.y, 0.01),
                Rounded(view.position.z, 0.01), Rounded(view.orientation.pitch, 1),
                Rounded(view.orientation.heading, 1), view.zoom);
}

std::string SampleFlight::DescribeRadios() const {
  return Describe("COM1", radios.com[0]) + ", " + Describe("NAV1", radios.nav[0]) +
         Format(", OBS1 %u", radios.obs[0]);
}

std::string SampleFlight::TakeReceived() {
  std::string text;
  // Every entry brings its own leading comma and blank, which the last line cuts off again. Events
  // come before key events, whatever order they arrived in.
  for (const auto& [name, data] : TakeEvents()) text += Format(", %s %d", name.c_str(), data);
  for (const auto& [id, value] : TakeKeyEvents()) text += Format(", key event %u (0x%X)", id, value);
  // An empty text is returned as it is, because substr(2) throws on a string shorter than two
  // characters.
  return text.empty() ? text : text.substr(2);
}

}
