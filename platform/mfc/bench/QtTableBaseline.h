// QtTableBaseline - the plain-Qt side of benchmarks whose measured side may
// not name Qt (client code reaches Qt only through the windowing layer):
// the offscreen application and a QTableWidget filled with given texts.
//
//   StartApplication(argc, argv)  makes the QApplication (offscreen platform
//                                 unless QT_QPA_PLATFORM says otherwise);
//                                 call once, before any window
//   StopApplication()             ends it (before main returns, so it goes
//                                 while the platform plugin is still there)
//   ProcessEvents()               one turn of the event loop
//   FillTable(texts, rows, cols)  a shown 800 x 600 QTableWidget with cols
//                                 columns gets rows rows of the UTF-8 texts
//                                 (row-major) and one event-loop turn; gives
//                                 the seconds that took (the table is made
//                                 and shown before the clock starts)
//
// Threading: the application's thread only.
#pragma once

#include <string>
#include <vector>

namespace qtbaseline {

void StartApplication(int& argc, char** argv);
void StopApplication();
void ProcessEvents();
double FillTable(const std::vector<std::string>& utf8Texts, int rows, int cols);

} // namespace qtbaseline
