// ShownReport: a start-up measuring aid.  When the environment variable
// QUORIN_REPORT_SHOWN is set (to anything), the program writes one line to
// standard output, flushed at once, as each of its top windows paints for
// the first time (its OnPaint calls ReportFirstPaint):
//
//   shown <name> <width> <height> <resident kB>
//
// name is "login" or "main"; width and height are the window's size in
// pixels; resident kB is the process's VmRSS at that moment (0 where
// /proc/self/status cannot be read).  Without the variable it does nothing.
// The start-up benchmark (bench/) reads these lines.
#pragma once

void ReportShown(const char* name, int width, int height);

class CWnd;

// From a top window's OnPaint: the first call for a window reports it
// (ReportShown with the window's size); `reported` is the window's own flag.
void ReportFirstPaint(CWnd* wnd, const char* name, bool& reported);

// The process's resident memory in kB (VmRSS), or 0 when unknown.
long ResidentKilobytes();
