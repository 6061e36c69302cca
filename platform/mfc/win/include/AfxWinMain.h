// AfxWinMain - the program's entry into the windowing layer: main() hands it
// the command line and it runs the application object (AfxGetApp()).
//
//   int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
//
// It sets the heap's policy for memory that windows free (HeapPolicy.h),
// makes the Qt application, with quitting on the last closed window
// turned off (the program's modal loops decide when it ends) and the
// program's Chinese locale (ProgramLocale.h), installs the window services
// (CQtServices, unless the program installed its own) so that a message box
// shown before the first window is a window, runs the
// application's InitInstance and then its ExitInstance, and returns
// ExitInstance's result.  Without an application object it returns 1.
//
// On a machine without a display (no DISPLAY and no WAYLAND_DISPLAY, and no
// QT_QPA_PLATFORM chosen) it writes a message that says how to get one
// (xvfb-run) to standard error and returns 1, instead of letting the
// platform plugin abort the process.
//
// Threading: the thread that calls it becomes the user-interface thread.
#pragma once

int AfxWinMain(int argc, char** argv);
// Whether a display for windows is available (see above).
bool AfxHasDisplay();
