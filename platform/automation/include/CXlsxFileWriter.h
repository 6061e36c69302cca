// CXlsxFileWriter - writes a workbook of the spreadsheet stand-in to an
// .xlsx file with libxlsxwriter.
//
// Every cell text is written as a string cell (never a number or a
// formula), converted from GBK to UTF-8; a text longer than the file
// format's 32,767 characters is cut there.  Control characters other than
// tab, line feed and carriage return cannot stand in the file's XML and are
// left out.  Each distinct cell format becomes one file format; merged areas
// carry the top-left cell's text and format, and their other cells keep
// their own formats (the borders at the area's edges).  Colours are the
// server's 0x00BBGGRR values.
//
// Write raises CAutomationError when the file cannot be written completely,
// after removing whatever part of it was written.
//
// Threading: any thread; one workbook at a time per call.
#pragma once

#include <string>

namespace automation {

class CWorkbookModel;

class CXlsxFileWriter {
public:
    CXlsxFileWriter() = delete;

    // localPath: UTF-8, Linux form; an existing file there is replaced.
    static void Write(const CWorkbookModel& workbook, const std::string& localPath);
};

} // namespace automation
