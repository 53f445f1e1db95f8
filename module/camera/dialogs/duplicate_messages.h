// What the dialogs tell the pilot about a shortcut that is already in use.
#pragma once

#include <windows.h>

#include <string>

namespace camera {

std::string Quoted(const std::string& text);

// Asks whether to use it all the same.
bool ConfirmDuplicate(HWND dialog, const std::string& shortcut, const std::string& owner);

void ReportDuplicate(HWND dialog, const std::string& shortcut, const std::string& owner);
void ReportNoDuplicates(HWND dialog);

}
