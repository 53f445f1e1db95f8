// How often the checks of the moved cameras had something to judge, in every order flown, shortened ones too.
#pragma once

namespace moved_cameras {

struct Figures {
  int savesWithAllWritable, restarts, exitsWithAllWritable, lostAtExit, copiesAtExit, renames;
  int links, linksNotWritten, editsConfirmed, editsDropped, dialogsWithSeveralSets, cancelled;
  int aliasesByHand, aliasesSpelledOtherwise;
};

// Counted by the account, the checks and the trial.
inline Figures figures{};

// Writes them in a line, after the rounds.
void PrintFigures();

}
