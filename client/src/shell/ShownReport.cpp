/*
 * Writes a start-up line for each top window when QUORIN_REPORT_SHOWN is set, with resident memory
 * read from /proc/self/status.
 */
#include "ShownReport.h"

#include "CWnd.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

long ResidentKilobytes()
{
    FILE* f = std::fopen("/proc/self/status", "r");
    if (f == nullptr)
        return 0;
    long kb = 0;
    char line[256];
    while (std::fgets(line, sizeof line, f) != nullptr) {
        if (std::strncmp(line, "VmRSS:", 6) == 0) {
            // For "VmRSS:   12345 kB", strtol skips the spaces and stops at " kB", giving 12345.
            kb = std::strtol(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return kb;
}

void ReportShown(const char* name, int width, int height)
{
    if (std::getenv("QUORIN_REPORT_SHOWN") == nullptr)
        return;
    std::printf("shown %s %d %d %ld\n", name, width, height, ResidentKilobytes());
    std::fflush(stdout);
}

void ReportFirstPaint(CWnd* wnd, const char* name, bool& reported)
{
    if (reported || wnd == nullptr)
        return;
    // Set even when reporting is off, so later paints return at once.
    reported = true;
    CRect shown;
    wnd->GetWindowRect(&shown);
    ReportShown(name, shown.Width(), shown.Height());
}
