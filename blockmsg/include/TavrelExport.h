// Symbol export for the Tavrel shared library.
#pragma once

#define TAVREL_API __attribute__((visibility("default")))
