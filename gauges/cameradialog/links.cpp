/*
 * Fills and serves the list of camera sets, and moves the aircraft between a linked set and its
 * own. Both changes save the present cameras before they touch the alias, so pending edits land in
 * the set they were made in, and EditsUnsaved is cleared with them.
 */
#include "gauges/cameradialog/links.h"

#include "gauges/cameradialog/binding.h"
#include "gauges/cameradialog/camera_list.h"
#include "gauges/cameradialog/widgets.h"
#include "platform/text.h"

namespace cameradialog {
namespace {

constexpr gg::Argb kSeaGreen = 0xFF2E8B57;

void FillAliasList(camera::Gyrovane& gyrovane) {
  const std::string linked = gyrovane.GetAlias();
  AliasListBox.Clear();
  AliasListBox.AddItem(L"<< No alias >>", kSeaGreen);
  for (const std::string& folder : *gyrovane.ListCameraSets()) {
    // The count before the row is added is the index it will get: the first folder follows the "No
    // alias" row and becomes row 1.
    if (folder == linked) AliasListBox.SetCurrent(AliasListBox.RowCount());
    AliasListBox.AddItem(platform::Widen(folder), gg::kWhite);
  }
}

}

void OnLinkToClicked(uint32_t) {
  camera::Gyrovane* gyrovane = CameraInterface();
  AliasListBox.SetVisible(!AliasListBox.visible && gyrovane);
  // The list is visible here only if there was an interface, so the pointer can be followed.
  if (AliasListBox.visible) FillAliasList(*gyrovane);
}

void OnAliasSelected(int32_t index, uint32_t) {
  camera::Gyrovane* gyrovane = CameraInterface();
  if (!gyrovane) return;
  const std::string alias = platform::Narrow(AliasListBox.GetItem(index).text);
  gyrovane->Save();
  EditsUnsaved = false;
  gyrovane->SetAlias(index < 1 ? nullptr : alias.c_str());
  AliasListBox.SetVisible(false);
  RefreshCameraList();
}

void OnCloneConfigClicked(uint32_t) {
  camera::Gyrovane* gyrovane = CameraInterface();
  if (!gyrovane) return;
  StatusLabel.SetText(L"");
  gyrovane->Save();  // into the linked set's file
  gyrovane->ClearAlias();
  gyrovane->Save();  // into the aircraft's own
  EditsUnsaved = false;
}

}
