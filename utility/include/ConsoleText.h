// ConsoleText: the edge between the program's text and the terminal.
//
// Text in memory, in files and on the wire is GBK; a terminal shows the
// encoding of the user's locale (LC_ALL / LC_CTYPE / LANG, usually UTF-8).
// Everything the libraries print to standard output or standard error goes
// through here and is converted on the way out; a character the terminal's
// encoding cannot show becomes "?", and so does a byte that is no GBK
// character.  A locale whose encoding is GBK or GB18030 gets the bytes
// unchanged.
//
// The locale's encoding is read once, from the environment, without
// changing the process's own locale (the program may keep the "C" locale).
//
// Threading: every function may be called from any thread; a line printed by
// ConsolePrintf is written with one call, so lines of different threads do
// not mix within a line.
#pragma once

#include "HobrinExport.h"

#include <cstdio>
#include <string>

// GBK text in the encoding named by codeset (an iconv name: "UTF-8",
// "ANSI_X3.4-1968" ...).
HOBRIN_API std::string ConsoleText(const std::string& gbk, const char* codeset);
// GBK text in the encoding of the user's locale.
HOBRIN_API std::string ConsoleText(const std::string& gbk);
// The terminal's encoding: the one SetConsoleCodeset chose, else the user's
// locale's, as nl_langinfo names it.
HOBRIN_API std::string ConsoleCodeset();
// Chooses the terminal's encoding for the whole process (tests); an empty
// name goes back to the locale's.
HOBRIN_API void SetConsoleCodeset(const std::string& codeset);

// printf to stdout / to a stream, the formatted GBK text converted.
HOBRIN_API void ConsolePrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
HOBRIN_API void ConsoleFPrintf(std::FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
