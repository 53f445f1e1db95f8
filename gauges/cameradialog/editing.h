// The handlers that edit the selected camera. Without one they do nothing.
#pragma once

#include <cstdint>

namespace cameradialog {

void OnCameraOptionChanged(bool checked);
void OnCameraNameChanged();

void OnCloneClicked(uint32_t flags);
void OnMirrorClicked(uint32_t flags);
void OnDeleteClicked(uint32_t flags);
void OnMoveUpClicked(uint32_t flags);
void OnMoveDownClicked(uint32_t flags);

void OnSaveClicked(uint32_t flags);
void OnResetClicked(uint32_t flags);
void OnSyncClicked(uint32_t flags);

}
