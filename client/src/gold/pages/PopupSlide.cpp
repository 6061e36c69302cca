/*
 * Computes where a notice pop-up hides and shows next to the taskbar, and how it steps between the
 * two; all members are static and work on plain values. Plan picks the direction from the work
 * area and screen size and returns the hidden position, travel and step period. Shown derives the
 * visible place from that plan, and StepIn or StepOut is called once per period until it returns
 * true. FreeOffset and Fits find a band when several pop-ups share an edge; the band's offset goes
 * back into Plan.
 */
#include "PopupSlide.h"

#include <algorithm>

namespace {

// Example: extent 200 gives 100 steps and 500 / 100 = 5 ms. Extent 1500 gives 750 steps and 500 /
// 750 = 0, which is raised to 1 ms, so that slide lasts about 750 ms rather than kSlideMs.
int Period(int extent)
{
    const int steps = extent / PopupSlide::kStep;
    if (steps <= 0)
        return PopupSlide::kSlideMs;
    return std::max(1, PopupSlide::kSlideMs / steps);
}

// Moves `value` by up to `step` towards `target`; true once it is there.
bool Towards(LONG& value, LONG target, int step)
{
    if (value < target)
        value = std::min<LONG>(value + step, target);
    else if (value > target)
        value = std::max<LONG>(value - step, target);
    return value == target;
}

} // namespace

PopupSlidePlan PopupSlide::Plan(const RECT& work, SIZE screen, int width, int height, int offset)
{
    const int workWidth = work.right - work.left;
    const int workHeight = work.bottom - work.top;
    PopupSlidePlan plan;
    // Width is tested before height, so a work area both narrower and lower than the screen counts
    // as a side taskbar.
    if (workWidth < screen.cx && work.left == 0) {
        plan.direction = 3;
        plan.hidden = {work.right, work.bottom - height};
    } else if (workWidth < screen.cx) {
        plan.direction = 2;
        plan.hidden = {work.left - width, work.bottom - height};
    } else if (workHeight < screen.cy && work.top != 0) {
        plan.direction = 1;
        plan.hidden = {work.right - width, work.top - height};
    } else {
        plan.direction = 4;
        plan.hidden = {work.right - width, work.bottom};
    }
    const bool sideways = plan.direction == 2 || plan.direction == 3;
    plan.travel = std::max(0, sideways ? width : height);
    // A negative offset is clamped to 0.
    offset = std::max(0, offset);
    // Sideways slides raise the hidden y and so also the shown y. Vertical slides keep hidden at
    // the edge and lengthen travel instead. Example: direction 4, height 100, offset 120 gives
    // travel 220 and shown y = work bottom - 220.
    if (sideways)
        plan.hidden.y -= offset;
    else
        plan.travel += offset;
    // The period uses the width or height alone, so extra travel from the offset adds steps at the
    // same period.
    plan.periodIn = Period(sideways ? width : height);
    plan.periodOut = plan.periodIn;
    return plan;
}

POINT PopupSlide::Shown(const PopupSlidePlan& plan)
{
    POINT p = plan.hidden;
    switch (plan.direction) {
    case 1: p.y += plan.travel; break;
    case 2: p.x += plan.travel; break;
    case 3: p.x -= plan.travel; break;
    // Direction 4 and any unexpected value both move up.
    default: p.y -= plan.travel; break;
    }
    return p;
}

bool PopupSlide::StepIn(const PopupSlidePlan& plan, POINT& pos)
{
    const POINT target = Shown(plan);
    // Both axes are moved on every call, even once one has arrived, so a pos that starts off the
    // slide line still converges on the target.
    const bool x = Towards(pos.x, target.x, kStep);
    const bool y = Towards(pos.y, target.y, kStep);
    return x && y;
}

bool PopupSlide::StepOut(const PopupSlidePlan& plan, POINT& pos)
{
    const bool x = Towards(pos.x, plan.hidden.x, kStep);
    const bool y = Towards(pos.y, plan.hidden.y, kStep);
    return x && y;
}

bool PopupSlide::Fits(const std::vector<std::pair<int, int>>& taken, int offset, int height, int extent)
{
    if (offset < 0 || offset + height > extent)
        return false;
    for (const auto& [start, size] : taken)
        if (offset < start + size && start < offset + height)
            return false;
    return true;
}

int PopupSlide::FreeOffset(const std::vector<std::pair<int, int>>& taken, int height, int extent)
{
    // A negative height is treated as 0.
    height = std::max(0, height);
    // The lowest free band starts at the edge or right past a taken one.
    int best = Fits(taken, 0, height, extent) ? 0 : -1;
    // Example: taken {(0,100),(150,100)}, height 60, extent 400. Offset 0 overlaps the first band;
    // 100 gives [100,160), which meets [150,250); 250 fits, so the result is 250.
    for (const auto& [start, size] : taken) {
        const int candidate = start + size;
        if ((best < 0 || candidate < best) && Fits(taken, candidate, height, extent))
            best = candidate;
    }
    return best;
}
