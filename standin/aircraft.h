// The user's aircraft: no more than the variables that can be asked of it.
#pragma once

#include <map>
#include <string>

namespace standin {

struct Variable {
  std::string units;  // the only ones it can be asked in; empty for text
  double number = 0;
  std::string text = {};
};

struct Aircraft {
  // A light piston single on the ground, its tanks half full.
  Aircraft();

  double& operator[](const std::string& name) { return variables.at(name).number; }
  std::string& Text(const std::string& name) { return variables.at(name).text; }

  std::string path;  // of its flight-dynamics file
  std::map<std::string, Variable> variables;
};

}
