/*
 * Sets the widgets' colours, limits and handlers, then joins them into two levels: the root's
 * children and those of the sensitivity panel. After that, control reaches the editing, link,
 * sensitivity, capture and window code through the handlers stored here. The two overlays start
 * hidden and are shown by their own buttons.
 */
#include "gauges/cameradialog/layout.h"

#include "gauges/cameradialog/camera_list.h"
#include "gauges/cameradialog/editing.h"
#include "gauges/cameradialog/links.h"
#include "gauges/cameradialog/sensitivities.h"
#include "gauges/cameradialog/shortcut_capture.h"
#include "gauges/cameradialog/widgets.h"
#include "gauges/cameradialog/window.h"
#include "shared/camera_editing.h"

namespace cameradialog {
namespace {

constexpr gg::Argb kChocolate = 0xFFD2691E;
constexpr gg::Argb kRoyalBlue = 0xFF4169E1;

// Pairs each button with its click handler; BuildCameraDialog copies the pairs into the widgets. A
// new button needs an entry here and another in one of the child tables below, since the first
// only wires it and the second puts it in the tree.
constexpr struct {
  gg::Button& button;
  void (*onClick)(uint32_t flags);
} kButtonHandlers[] = {
    {CloneButton, OnCloneClicked},       {MirrorButton, OnMirrorClicked},
    {DeleteButton, OnDeleteClicked},     {MoveUpButton, OnMoveUpClicked},
    {MoveDownButton, OnMoveDownClicked}, {SaveButton, OnSaveClicked},
    {ResetButton, OnResetClicked},       {SyncButton, OnSyncClicked},
    {LinkToButton, OnLinkToClicked},     {CloneConfigButton, OnCloneConfigClicked},
    {CloseButton, OnCloseClicked},       {PreferencesButton, OnPreferencesClicked},
    {DefaultsButton, OnDefaultsClicked},
};

// From the bottom to the top.
constexpr gg::GUIbase* kInRoot[] = {
    &CamerasLabel,      &CameraListBox,     &NameLabel,    &NameBox,      &ShortcutLabel, &ShortcutBox,
    &CloneButton,       &MirrorButton,      &DeleteButton, &SaveButton,   &ResetButton,   &SyncButton,
    &MoveUpButton,      &MoveDownButton,    &GlobalCheck,  &StartupCheck, &Limit180Check, &HeadSimCheck,
    &SmoothCheck,       &CloneConfigButton, &StatusLabel,  &LinkToButton, &CloseButton,   &AliasListBox,
    &PreferencesButton, &SensitivityPanel,
};
// The fourth rotation slider is left out of the tree, but it still gets its limits in
// SetUpSliders, and the sensitivity code still fills it and reads it back with the others.
constexpr gg::GUIbase* kInSensitivityPanel[] = {
    &MovementLabel, &MovementSliders[0], &MovementSliders[1], &MovementSliders[2], &MovementSliders[3],
    &RotationLabel, &RotationSliders[0], &RotationSliders[1], &RotationSliders[2], &SpeedLabel,
    &MaxSpeedLabel, &AccelLabel,         &InertiaLabel,       &DefaultsButton,
};

void SetUpMainPage() {
  CameraListBox.clickSelect = true;
  CameraListBox.colorHighlight = gg::kWhite;
  CameraListBox.onSelect = SelectCamera;
  NameBox.onChange = OnCameraNameChanged;
  // The pilot's keys are not typed into this box as text: a click starts a capture, and the
  // captured chord is what the box shows.
  ShortcutBox.readOnly = true;
  ShortcutBox.onClick = BeginShortcutCapture;
  ShortcutBox.onFocusChange = CancelShortcutCapture;
  // All five boxes share one handler, which is told only the new state and not which box changed.
  for (gg::CheckBox* option : {&GlobalCheck, &StartupCheck, &Limit180Check, &HeadSimCheck, &SmoothCheck}) {
    option->onChange = OnCameraOptionChanged;
  }
  CloseButton.colorBackground = kChocolate;
  StatusLabel.colorText = gg::kMagenta;
}

// The range is symmetric, so zero lies in the middle of each slider. All sliders report to the
// same handler, which stores both rows together.
void SetUpSliders(Sliders& sliders, gg::Label& caption, gg::Argb color) {
  caption.colorText = color;
  for (gg::Slider& slider : sliders) {
    slider.colorText = color;
    slider.minimum = -camera::kSliderLimit;
    slider.maximum = camera::kSliderLimit;
    slider.onChange = OnSensitivityChanged;
  }
}

void SetUpOverlays() {
  AliasListBox.clickSelect = true;
  AliasListBox.onSelect = OnAliasSelected;
  AliasListBox.SetVisible(false);

  SensitivityPanel.SetVisible(false);
  SensitivityPanel.SetEnabled(false);  // for the black face of a disabled button
  SetUpSliders(MovementSliders, MovementLabel, kChocolate);
  SetUpSliders(RotationSliders, RotationLabel, kRoyalBlue);
}

}

// A second call would add every widget to its parent again. The root's children go in from bottom
// to top, which is why the alias list and the sensitivity panel stand near the end of their table.
void BuildCameraDialog() {
  SetUpMainPage();
  SetUpOverlays();
  for (const auto& [button, onClick] : kButtonHandlers) button.onClick = onClick;
  for (gg::GUIbase* widget : kInRoot) CameraDialogRoot.AddChild(widget);
  for (gg::GUIbase* widget : kInSensitivityPanel) SensitivityPanel.AddChild(widget);
}

}
