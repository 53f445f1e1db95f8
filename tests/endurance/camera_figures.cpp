/*
 * Prints the shared counters as they stand, in one line that ends with a line break.
 */
#include "tests/endurance/camera_figures.h"

#include <cstdio>

namespace moved_cameras {

void PrintFigures() {
  // Values and text match by position alone, fourteen of each. The order is that of the sentence,
  // not of the struct: dialogsWithSeveralSets comes before the two counts of edits.
  std::printf(
      "%d saves with every file writable, %d starts, %d of them after an exit with every file writable, %d "
      "cameras gone and %d copies left at an exit as foreseen, %d copies renamed; %d links confirmed, %d of "
      "them while the aircraft's file could not be written, %d dialogs that showed several sets, %d edits "
      "confirmed and %d dropped in the dialog, %d dialogs cancelled; %d links written by hand, %d of them "
      "spelled otherwise than the folder is listed\n",
      figures.savesWithAllWritable, figures.restarts, figures.exitsWithAllWritable, figures.lostAtExit,
      figures.copiesAtExit, figures.renames, figures.links, figures.linksNotWritten,
      figures.dialogsWithSeveralSets, figures.editsConfirmed, figures.editsDropped, figures.cancelled,
      figures.aliasesByHand, figures.aliasesSpelledOtherwise);
}

}
