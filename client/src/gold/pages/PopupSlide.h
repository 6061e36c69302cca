// PopupSlide - where a notice pop-up slides in and out, beside the taskbar.
//
// Plan(work area, screen size, width, height): the taskbar is on the right
// when the work area is narrower than the screen and starts at x 0; on the
// left when it is narrower and starts elsewhere; at the top when it is lower
// than the screen and starts below y 0; else at the bottom (or hidden).
//
//   taskbar  direction        hidden position (x, y)                 period
//   right    3 moves left     (work right, work bottom - height)     500 / (width / 2)
//   left     2 moves right    (work left - width, work bottom - h.)  500 / (width / 2)
//   top      1 moves down     (work right - width, work top - h.)    500 / (height / 2)
//   bottom   4 moves up       (work right - width, work bottom)      500 / (height / 2)
//
// Integer divisions; a period is at least 1 ms, and a window narrower or
// lower than 2 pixels takes 500 ms per step instead of dividing by zero.
// The travel is the window's width (directions 2, 3) or height (1, 4).
//
// Several pop-ups at once (our own placement; one pop-up alone is placed
// as above): pop-ups stack away from the corner's edge of the work area,
// upward from its bottom (directions 2, 3, 4) or downward from its top
// (direction 1), each in a band of the work area's height that no other
// pop-up shown holds, so each is wholly on screen and none covers another.
// A band's offset is its distance from that edge.  Plan(..., offset) moves
// the shown place by the offset: sideways slides come in at the band's
// height; up and down slides start where a lone pop-up starts and travel
// the offset further.  FreeOffset finds the lowest band that fits; -1 when
// the work area has no such room left (the caller then lets the oldest
// pop-up go and asks again).
//
// StepIn / StepOut move a position 2 pixels towards the shown place or back
// towards the hidden one, never beyond; they return true when it is reached.
//
// Threading: plain values; any thread.
#pragma once

#include "MfcTypes.h"

#include <utility>
#include <vector>

struct PopupSlidePlan {
    int direction = 4;
    POINT hidden{0, 0};
    int travel = 0;
    int periodIn = 1;
    int periodOut = 1;
};

class PopupSlide {
public:
    static constexpr int kStep = 2;
    static constexpr int kSlideMs = 500;

    static PopupSlidePlan Plan(const RECT& work, SIZE screen, int width, int height, int offset = 0);
    // The lowest offset in 0 .. extent - height whose band [offset, offset +
    // height) meets none of the taken bands (offset, height); -1 when none.
    static int FreeOffset(const std::vector<std::pair<int, int>>& taken, int height, int extent);
    // Whether the band [offset, offset + height) lies in 0 .. extent and
    // meets none of the taken bands.
    static bool Fits(const std::vector<std::pair<int, int>>& taken, int offset, int height, int extent);
    static bool StepIn(const PopupSlidePlan& plan, POINT& pos);
    static bool StepOut(const PopupSlidePlan& plan, POINT& pos);
    // The shown place: the hidden position moved by the travel.
    static POINT Shown(const PopupSlidePlan& plan);
};
