// The folders of a simulator that has just been installed.
#pragma once

#include <string>
#include <string_view>

namespace standin {

// Writes a file, making the folders on its way; throws when it cannot.
void PutFile(const std::string& path, std::string_view content);

// The content of a file; empty when there is none.
std::string FileContent(const std::string& path);

// Makes a folder whose name the code page may lack, as only the wide functions can, and gives the short name
// by which the code page can name it (Wine makes one by a hash). Throws when it cannot.
std::string PutWideFolder(const std::wstring& path);

// Every path here ends in its backslash.
class Folders {
 public:
  // Empties what an earlier simulator in this process left, and points APPDATA at the new settings.
  Folders();

  const std::string simulator;  // holds the program, Modules, Gauges and the stand-in's DLLs
  const std::string airplanes;  // holds a folder for each aircraft
  const std::string user;       // for charts and anything else that is the pilot's own
  const std::string settings;   // Microsoft\FSX under APPDATA
};

}
