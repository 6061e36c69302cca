// PostMessageOrDrop: PostMessage for messages that carry a heap record.
//
// It posts like PostMessage (any thread).  When the queued message is
// dropped -- its window is gone by the time it is delivered, or the queue
// is discarded as the program ends -- the given function is called with the
// message and its parameters (on the user-interface thread, or wherever Qt
// discards the queue), so the record can be freed.  A post refused at once
// (the window is already gone) returns FALSE without the call: the caller
// still owns what it meant to post.  A delivered message belongs to its
// window as usual.
#pragma once

#include "WinTypes.h"

using DroppedPostFn = void (*)(UINT message, WPARAM wParam, LPARAM lParam);

BOOL PostMessageOrDrop(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, DroppedPostFn dropped);
