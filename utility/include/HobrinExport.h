// Symbol export for the Hobrin shared library.  Everything is hidden by
// default; classes and functions that the client and Tavrel call are marked
// HOBRIN_API.
#pragma once

#if defined(HOBRIN_BUILDING)
#define HOBRIN_API __attribute__((visibility("default")))
#else
#define HOBRIN_API __attribute__((visibility("default")))
#endif
