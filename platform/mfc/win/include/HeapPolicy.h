// HeapPolicy - how the program's heap treats memory that windows free.
//
// A window with a big list, or any top-level window (its backing store is
// one block of width x height x 4 bytes), frees megabytes at once when it
// closes.  By default the C library hands such a freed block at the top of
// the heap back to the system when it exceeds a threshold that moves with
// the process's history, and the next window faults every page of it in
// again (a 640 x 480 window and a 10,000-row list: several hundred page
// faults, milliseconds on a virtual machine); whether that happens depends on
// where earlier allocations happened to lie.  KeepFreedWindowMemory fixes the
// rule: blocks up to 8 MB (a full-screen backing store) come from the heap
// and are reused, and the heap gives memory back once 32 MB lie free at its
// top.  AfxWinMain calls it before the first window; window benchmarks' and
// tests' application objects do the same, so they measure the program's
// behaviour.
//
// Threading: call once, before other threads start.
#pragma once

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace mfc {

inline void KeepFreedWindowMemory()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 8 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
#endif
}

} // namespace mfc
