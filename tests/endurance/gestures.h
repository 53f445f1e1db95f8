// What a pilot and a simulator can do to the add-on, chosen at random.
#pragma once

#include "tests/endurance/long_flight.h"

// Gestures come in runs of one activity, since it takes several in a row to get anywhere.
enum class Activity { Flying, Dialogs, Chart, CameraEditor };

// The last two need the gauges.
void Pursue(LongFlight& flight, Activity activity, int gestures);

// Runs of all four, until there have been so many gestures.
void Roam(LongFlight& flight, int gestures);
