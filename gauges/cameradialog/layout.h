// Joins the widgets into their tree and wires them to their handlers.
#pragma once

namespace cameradialog {

// Once, before the tree is scaled.
void BuildCameraDialog();

}
