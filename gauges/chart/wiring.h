// Joins the widgets into a tree and gives them their handlers.
#pragma once

namespace chart {

// To be called once.
void BuildGui();

}
