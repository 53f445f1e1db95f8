// The pieces of a path, and the folders that the add-on starts from. A folder ends in its backslash.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Everything up to and including the last backslash; empty when there is none.
std::string FolderOf(std::string_view path);
std::wstring FolderOf(std::wstring_view path);

// Everything after the last backslash.
std::string FileNameOf(std::string_view path);
std::wstring FileNameOf(std::wstring_view path);

// The name of the folder that holds the file; empty unless a backslash stands on each side of that name.
std::string FolderNameOf(std::string_view path);

// The path as the file system names the file, which opens the file that the path opens: whole, with
// backslashes, and without the dots and blanks that Windows drops from the end of a name. Each folder and
// file is named as its folder lists it, in the case in which it is listed: by its long name, or where the
// code page cannot hold that exactly, by the short name listed beside it. What does not exist yet, and what
// has neither name in the code page, keeps the spelling given. So one file whose pieces each have a name in
// the code page has one resolved name, however the path was spelled: in another case, with a short name, "/"
// or a trailing dot.
std::string ResolvedPath(std::string_view path);

// Whether two resolved paths name one file. Windows compares names without case, beyond ASCII too.
bool IsSamePath(std::string_view a, std::string_view b);

// The 8-bit path that names what a wide path from Windows names; Windows' own 8-bit functions give the
// nearest spelling of a name that the code page lacks, which names another file or none. A path that the code
// page holds comes as it is. In one that it does not, each piece that the code page lacks is named as its
// folder lists it, by the short name beside it, as in ResolvedPath. Empty where such a piece has no short
// name, as on a drive that keeps none, or does not exist: no 8-bit path names it.
std::string PathInCodePage(std::wstring_view path);

// Empty when the variable is not set. A variable that holds a path is taken as PathInCodePage gives it.
std::wstring EnvironmentValue(const wchar_t* name);
std::string EnvironmentPath(const wchar_t* name);

// A path in the simulator's settings folder under APPDATA, or that folder itself for an empty name. Without
// APPDATA, or where PathInCodePage names no such folder, the 8-bit path is empty, and an empty path is never
// read or written.
std::string SettingsPath(std::string_view name);
std::wstring SettingsPath(std::wstring_view name);

// The folder of the simulator's executable, as PathInCodePage names it; empty where it names none.
std::string SimulatorFolder();

}
