/*
 * Writes configuration files for an aircraft and compares the gauges that LoadPanelGaugeList finds
 * in them. The function takes no arguments, so core::AircraftPath and core::AircraftTitle have to
 * be set before each call.
 */
#include "module/commands/panel_gauges.h"

#include "module/core/aircraft.h"
#include "tests/module/commands/cockpit.h"

using standin::PutFile;
using wisptap::LoadPanelGaugeList;
using wisptap::PanelGaugeList;

TEST_CASE_FIXTURE(Cockpit, "only gauge lines are listed, sorted and once each") {
  core::AircraftPath = aircraft.path;
  core::AircraftTitle = "Trainer 100";
  // The run of 255 slashes makes a line whose tail looks like a gauge line; reading in pieces must
  // not take it for one. The expected list is sorted without regard to case, and a name keeps the
  // space before its comma.
  PutPanel(
      "[Window00]\r\nGauge00=b!Two,1,2\r\ngauge1 \t= C!Three , 1\r\ngauge02=A!One,\r\ngauge03=b!Two, 5\r\n"
      "//gauge04=No!Comment,1\r\ngauge05=No!Comma\r\ngauge=No!Number,1\r\n gauge06=No!Indent,1\r\n"
      "gauge07x=No!Key,1\r\ngauge08=,1\r\n" +
      std::string(255, '/') + "gauge09=No!Tail,1\r\ngauge10=D!Last,");
  CHECK(LoadPanelGaugeList() == PanelGaugeList{"A!One", "b!Two", "C!Three ", "D!Last"});
}

TEST_CASE_FIXTURE(Flight, "the title leads through the variation to its panel") {
  const std::string folder = AircraftFolder();
  core::AircraftPath = aircraft.path;
  // Two variations are titled Plain, and the first one wins; its empty panel entry means the plain
  // panel folder. The title under [General] does not count.
  PutFile(folder + "sim.cfg",
          "[General]\ntitle=Plain\npanel=ifr\n[FLTSIM.0]\ntitle=Plain\npanel=\n[fltsim.1]\ntitle="
          "Plain\npanel=ifr\n"
          "[fltsim.2]\ntitle=IFR\npanel=ifr\n[fltsim.3]\ntitle=Borrowed\npanel=lent\n"
          "[fltsim.4]\ntitle=Lost\npanel=none\n");
  PutFile(folder + "panel\\panel.cfg", "gauge00=M!Plain,\n");
  PutFile(folder + "panel.ifr\\panel.cfg", "gauge00=M!Ifr,\n");
  PutFile(folder + "panel.lent\\panel.cfg", "[fltsim]\nalias=Twin/panel\ngauge00=M!Own,\n");
  // An alias is followed once: Borrowed gets Twin's gauges, and the alias found there leads no
  // further.
  PutFile(folders.airplanes + "Twin\\panel\\panel.cfg", "[fltsim]\nalias=Trainer\\panel\ngauge00=M!Twin,\n");

  // The title must match in case, so ifr finds nothing, while Lost names a panel folder that does
  // not exist.
  const std::pair<std::string, PanelGaugeList> cases[] = {
      {"Plain", {"M!Plain"}}, {"IFR", {"M!Ifr"}}, {"Borrowed", {"M!Twin"}}, {"ifr", {}}, {"Lost", {}},
  };
  for (const auto& [title, gauges] : cases) {
    core::AircraftTitle = title;
    CHECK(LoadPanelGaugeList() == gauges);
  }

  core::AircraftTitle = "Plain";
  // aircraft.cfg is preferred to sim.cfg. It has no variation, so the title is no longer found.
  PutFile(folder + "aircraft.cfg", "[General]\n");
  CHECK(LoadPanelGaugeList().empty());
}
