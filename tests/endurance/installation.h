// A pilot's installation in miniature, with a sound file of every kind that the DLLs read.
#pragma once

#include <map>
#include <string>

#include "standin/folders.h"

inline constexpr const char* kAircraft[] = {"Trainer", "Jet", "Linked", "Bare"};

// What the bindings and the cameras of this installation listen to.
inline constexpr const char* kBoundInputs[] = {
    "A",      "B",      "C",      "D",      "E",      "Shift+F", "joystick:0:button:0", "joystick:0:button:1",
    "Ctrl+1", "Ctrl+2", "Ctrl+3", "Ctrl+4", "Ctrl+5", "Ctrl+6",  "joystick:0:button:2", "joystick:0:button:3",
};

// Each file's content by its path.
using Files = std::map<std::string, std::string>;

Files SoundFiles(const standin::Folders& folders);

// Writes the files, and removes whatever else a flight has left among the settings and the aircraft.
void Install(const standin::Folders& folders, const Files& files);

// The path of the one file whose path ends so.
std::string PathOf(const Files& files, const std::string& ending);
