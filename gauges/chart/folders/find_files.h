// Listing the pilot's chart and plate folders, and naming what is found there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace chart {

enum class Listing { Subfolders, Images, ImagesInTree };

// What matches the pattern in the folder, as paths from that folder and in no set order. An image has its
// extension in lower case. An empty folder name finds nothing.
std::vector<std::wstring> FindFiles(const std::wstring& folder, Listing listing,
                                    const wchar_t* pattern = L"*");

// The full paths of the folder's own images, sorted without case.
std::vector<std::wstring> SortedImagesIn(const std::wstring& folder);

std::wstring WithBackslash(std::wstring folder);

// The name of the folder that holds the file; the whole path when it names no folder.
std::wstring ParentFolderName(std::wstring_view path);

// The file's name without folder and extension.
std::wstring FileTitle(std::wstring_view path);

}
