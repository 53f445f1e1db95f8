// As much of the simulator's calculator as shows that a script is compiled, run and heard. Its words are
// numbers, 'c' for a character, (L:Name) to read and (>L:Name) to write a local variable, + * == and chr.
#pragma once

#include <string>
#include <vector>

#include "standin/panel_system.h"

namespace standin {

class Calculator : public Current<Calculator> {
 public:
  explicit Calculator(PanelSystem& panels);

  // False for a source with an unknown word. The code lasts until the next call.
  bool Compile(const std::string& source, const char** code, uint32_t* size);

  // False for anything but compiled code.
  bool Run(const char* code);

  bool refusesToRun = false;

 private:
  void RunWord(const std::string& word, std::vector<double>& stack);

  PanelSystem& panels_;
  std::string code_;
};

}
