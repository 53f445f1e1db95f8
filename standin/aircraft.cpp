/*
 * Fills the table of variables with the aircraft's starting state, each with its unit and its
 * number or text. Both accessors look names up with at, so a name that is not entered here throws.
 */
#include "standin/aircraft.h"

namespace standin {

Aircraft::Aircraft()
    : variables{
          {"TITLE", {"", 0, "Trainer 100"}},
          {"CATEGORY", {"", 0, "Airplane"}},
          {"ENGINE TYPE", {"Enum", 0}},
          {"THROTTLE LOWER LIMIT", {"percent", 0}},
          {"WING SPAN", {"m", 11}},
          {"VISUAL MODEL RADIUS", {"m", 6}},
          {"MAX GROSS WEIGHT", {"kg", 1100}},
          {"SIM ON GROUND", {"Bool", 1}},
          {"PLANE LATITUDE", {"degrees", 47.5}},
          {"PLANE LONGITUDE", {"degrees", 8.5}},
          {"PLANE ALTITUDE", {"meters", 400}},
          {"PLANE HEADING DEGREES TRUE", {"degrees", 0}},
      } {
  // LEFT MAIN, for one, becomes the variable FUEL TANK LEFT MAIN LEVEL.
  for (const std::string tank : {"CENTER", "CENTER2", "CENTER3", "LEFT MAIN", "LEFT AUX", "LEFT TIP",
                                 "RIGHT MAIN", "RIGHT AUX", "RIGHT TIP", "EXTERNAL1", "EXTERNAL2"}) {
    variables["FUEL TANK " + tank + " LEVEL"] = {"percent", 50};
  }
}

}
