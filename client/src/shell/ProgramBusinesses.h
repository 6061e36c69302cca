// ProgramBusinesses - the businesses the program is linked with, put into a
// business set: each one's transaction handler, its page maker and, for
// gold, the engine the main window's gold button uses, the broadcast
// receiver, the notify target of the gold windows and the screen-lock flag.
// A business not linked in keeps its stand-in (ShellBusinesses.h).
//
// The program calls InstallProgramBusinesses(TheBusinesses()) before
// start-up runs; tests that run the program's own set call it on theirs and
// RemoveProgramBusinesses when they end.  The source is compiled into each
// program (not a library) with the QUORIN_HAVE_<business> flags of the
// libraries linked into it (client/CMakeLists.txt:
// quorin_program_businesses).
//
// Threading: user-interface thread, before the windows run.
#pragma once

struct ShellBusinesses;

void InstallProgramBusinesses(ShellBusinesses& businesses);
// Undoes what installing did outside the set (the gold notify target).
void RemoveProgramBusinesses();
