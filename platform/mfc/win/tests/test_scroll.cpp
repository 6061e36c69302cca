// A window's own scroll bars: positions and ranges, the requests that the
// real Qt bars send, the wheel, the client area they take, ScrollWindow.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include "CDC.h"
#include "CPaintDC.h"
#include "CStatic.h"
#include "WinTestSupport.h"

namespace {

// A view that scrolls the way the report view does: the table of requests
// moves the position by 5 (line) or 10 (page), and painting copies the part
// of a tall content picture that the position selects.
class ScrollView : public CWnd {
public:
    // One Request is recorded for each OnVScroll or OnHScroll message: which bar it was for, the
    // code and the thumb position.
    struct Request {
        UINT bar;
        UINT code;
        UINT pos;
    };
    std::vector<Request> requests;
    std::vector<short> wheels;
    std::vector<CSize> sizes;
    // When obey is false, Scroll works out a position but never sets it, so the bar can only move
    // through SetScrollPos.
    bool obey = true;
    QImage content;

    // The content is 100 x 400 pixels, with red = row % 256 and blue = row / 256 * 100. Rows 0 to
    // 255 have blue 0 and rows 256 to 399 have blue 100, so a pixel's red value names its content
    // row.
    ScrollView() : content(100, 400, QImage::Format_RGB32)
    {
        for (int y = 0; y < content.height(); ++y)
            for (int x = 0; x < content.width(); ++x)
                content.setPixel(x, y, qRgb(y % 256, 0, y / 256 * 100));
    }

    // Line steps are 5 and page steps 10, each held inside the range. Thumb codes take the given
    // position, and top and bottom go to the range ends. Any other code, SB_ENDSCROLL among them,
    // changes nothing. Example: at 3, line up gives 3 - 5 < 0, so 0.
    void Scroll(int nBar, UINT code, UINT thumb)
    {
        int lo = 0, hi = 0;
        GetScrollRange(nBar, &lo, &hi);
        const int pos = GetScrollPos(nBar);
        int next = pos;
        switch (code) {
        case SB_LINEUP: next = pos - 5 < lo ? 0 : pos - 5; break;
        case SB_LINEDOWN: next = std::min(pos + 5, hi); break;
        case SB_PAGEUP: next = std::max(pos - 10, lo); break;
        case SB_PAGEDOWN: next = std::min(pos + 10, hi); break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: next = static_cast<int>(thumb); break;
        case SB_TOP: next = lo; break;
        case SB_BOTTOM: next = hi; break;
        default: return;
        }
        if (obey) {
            // Invalidate and then UpdateWindow repaint at once, so a grab taken right after shows
            // the rows at the new position.
            SetScrollPos(nBar, next);
            Invalidate();
            UpdateWindow();
        }
    }
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pBar)
    {
        // A null pBar means the request came from the window's own bar rather than from a scroll
        // bar control.
        EXPECT_EQ(pBar, nullptr);   // the window's own bar
        requests.push_back({SB_VERT, nSBCode, nPos});
        Scroll(SB_VERT, nSBCode, nPos);
        CWnd::OnVScroll(nSBCode, nPos, pBar);
    }
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pBar)
    {
        requests.push_back({SB_HORZ, nSBCode, nPos});
        Scroll(SB_HORZ, nSBCode, nPos);
        CWnd::OnHScroll(nSBCode, nPos, pBar);
    }
    afx_msg BOOL OnMouseWheel(UINT, short zDelta, CPoint)
    {
        wheels.push_back(zDelta);
        return TRUE;
    }
    afx_msg void OnSize(UINT, int cx, int cy) { sizes.emplace_back(cx, cy); }
    // Copies the client-sized part of content at (horizontal position, vertical position). At
    // vertical position 20, the top row drawn is content row 20.
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        CRect rc;
        GetClientRect(&rc);
        dc.DrawImage(QRect(0, 0, rc.Width(), rc.Height()),
                     content.copy(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT), rc.Width(), rc.Height()));
    }
    std::vector<UINT> Codes() const
    {
        std::vector<UINT> out;
        for (const Request& r : requests)
            out.push_back(r.code);
        return out;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ScrollView, CWnd)
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_SIZE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

QScrollBar* BarWidget(CWnd& wnd, Qt::Orientation o)
{
    // Only direct children are searched. nullptr means the window has not yet made a bar of that
    // orientation.
    for (QScrollBar* bar : wnd.GetQWidget()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
        if (bar->orientation() == o)
            return bar;
    return nullptr;
}

// Where the parts of a bar are, as its style lays them out.
QRect Part(QScrollBar* bar, QStyle::SubControl part)
{
    // The option the bar gives its style when it paints, built from its
    // public state.
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.activeSubControls = QStyle::SC_None;
    opt.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    // The rectangle is in the bar's own coordinates, which is what Mouse expects.
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
}

void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    // Qt::LeftButton is passed as the event's button even for the release; held gives the buttons
    // still down afterwards.
    QMouseEvent ev(type, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

void Click(QScrollBar* bar, QStyle::SubControl part)
{
    // Press and release at the part's centre form one click. The bar sends one request for it and
    // SB_ENDSCROLL on release.
    const QPoint at = Part(bar, part).center();
    Mouse(bar, QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(bar, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

class ScrollBars : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A visible 100 x 100 popup; the pump lets it be shown before bars and geometry are
        // measured.
        ASSERT_TRUE(view.CreateEx(0, nullptr, "view", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
        wintest::Pump();
    }
    void TearDown() override
    {
        // Some tests destroy the window themselves, so it is destroyed here only if it still
        // exists.
        if (::IsWindow(view.GetSafeHwnd()))
            view.DestroyWindow();
    }
    ScrollView view;
};

TEST_F(ScrollBars, PositionsStayInsideRangeAndPage)
{
    // The questionnaire's bar: range 0..55, positions asked up to 100.
    view.SetScrollRange(SB_VERT, 0, 55);
    // SetScrollPos returns the previous position and holds the new one inside the range. 100
    // becomes 55 and returns 0; -3 then becomes 0 and returns 55.
    EXPECT_EQ(view.SetScrollPos(SB_VERT, 100), 0);
    EXPECT_EQ(view.GetScrollPos(SB_VERT), 55);
    EXPECT_EQ(view.SetScrollPos(SB_VERT, -3), 55);
    EXPECT_EQ(view.GetScrollPos(SB_VERT), 0);

    // With a page the last position is nMax - nPage + 1.
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 20, 95, 0};
    EXPECT_TRUE(view.SetScrollInfo(SB_VERT, &si));
    SCROLLINFO got{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    ASSERT_TRUE(view.GetScrollInfo(SB_VERT, &got));
    EXPECT_EQ(got.nMin, 0);
    EXPECT_EQ(got.nMax, 99);
    EXPECT_EQ(got.nPage, 20u);
    EXPECT_EQ(got.nPos, 80);
    EXPECT_EQ(view.GetScrollLimit(SB_VERT), 80);
    int lo = -1, hi = -1;
    // A bar that was never set reports range 0..0 and position 0.
    view.GetScrollRange(SB_HORZ, &lo, &hi);   // never set
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 0);
    EXPECT_EQ(view.GetScrollPos(SB_HORZ), 0);
}

TEST_F(ScrollBars, BarShowsWithARangeAndTakesItsRoomFromTheClientArea)
{
    CRect before;
    view.GetClientRect(&before);
    EXPECT_EQ(before, CRect(0, 0, 100, 100));
    // Before any range is set, the window has no vertical bar widget.
    EXPECT_EQ(BarWidget(view, Qt::Vertical), nullptr);

    view.sizes.clear();
    // Setting a range creates and shows the bar and sets WS_VSCROLL. The client area loses the
    // bar's width, and WM_SIZE reports the new client size.
    view.SetScrollRange(SB_VERT, 0, 300);
    QScrollBar* v = BarWidget(view, Qt::Vertical);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    CRect client;
    view.GetClientRect(&client);
    EXPECT_EQ(client.Height(), 100);
    EXPECT_EQ(client.Width(), 100 - v->width());
    EXPECT_EQ(v->geometry(), QRect(client.Width(), 0, v->width(), 100));
    EXPECT_TRUE(view.GetStyle() & WS_VSCROLL);
    ASSERT_FALSE(view.sizes.empty());   // the client area changed: WM_SIZE
    EXPECT_EQ(view.sizes.back(), CSize(client.Width(), 100));

    // A range with nothing to scroll (empty or negative) hides the bar ...
    view.SetScrollRange(SB_VERT, 0, -20);
    EXPECT_FALSE(v->isVisible());
    view.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 100);
    EXPECT_FALSE(view.GetStyle() & WS_VSCROLL);
    // ... unless the caller asks for a disabled bar instead.
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE | SIF_DISABLENOSCROLL, 0, 0, 0, 0, 0};
    view.SetScrollInfo(SB_VERT, &si);
    EXPECT_TRUE(v->isVisible());
    EXPECT_FALSE(v->isEnabled());

    // The bars follow the window's size.
    view.SetScrollRange(SB_HORZ, 0, 50);
    // After resizing to 160 x 120, both bars take room. QRect::right() and bottom() are x + width
    // - 1 and y + height - 1, so the bars reach 159 and 119. The horizontal bar is only as wide as
    // the client area and leaves the corner free.
    view.MoveWindow(0, 0, 160, 120);
    QScrollBar* h = BarWidget(view, Qt::Horizontal);
    ASSERT_NE(h, nullptr);
    view.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 160 - v->width(), 120 - h->height()));
    EXPECT_EQ(v->geometry().right(), 159);
    EXPECT_EQ(h->geometry().bottom(), 119);
    EXPECT_EQ(h->width(), client.Width());
}

TEST_F(ScrollBars, TheRealBarSendsEveryRequestAndMovesOnlyWhenTheWindowSetsIt)
{
    view.SetScrollRange(SB_VERT, 0, 300);
    view.SetScrollPos(SB_VERT, 3);
    QScrollBar* v = BarWidget(view, Qt::Vertical);
    ASSERT_NE(v, nullptr);

    Click(v, QStyle::SC_ScrollBarSubLine);   // line up from 3 goes to 0
    EXPECT_EQ(view.Codes(), (std::vector<UINT>{SB_LINEUP, SB_ENDSCROLL}));
    EXPECT_EQ(view.GetScrollPos(SB_VERT), 0);
    view.requests.clear();
    // Line down takes 0 to 5, and page down takes 5 to 15. The Qt bar's value follows only because
    // the window set it.
    Click(v, QStyle::SC_ScrollBarAddLine);
    Click(v, QStyle::SC_ScrollBarAddPage);
    EXPECT_EQ(view.Codes(), (std::vector<UINT>{SB_LINEDOWN, SB_ENDSCROLL, SB_PAGEDOWN, SB_ENDSCROLL}));
    EXPECT_EQ(view.GetScrollPos(SB_VERT), 15);
    EXPECT_EQ(v->value(), 15);
    view.requests.clear();
    // Page up takes 15 to 5.
    Click(v, QStyle::SC_ScrollBarSubPage);
    EXPECT_EQ(view.Codes(), (std::vector<UINT>{SB_PAGEUP, SB_ENDSCROLL}));
    EXPECT_EQ(view.GetScrollPos(SB_VERT), 5);

    // Dragging the thumb: tracking positions, the final position, the end.
    view.requests.clear();
    // The thumb is pressed at its centre, moved down a quarter of the groove and released. That
    // gives one or more SB_THUMBTRACK, then SB_THUMBPOSITION at the same position, then
    // SB_ENDSCROLL.
    const QPoint grab = Part(v, QStyle::SC_ScrollBarSlider).center();
    const QRect groove = Part(v, QStyle::SC_ScrollBarGroove);
    Mouse(v, QEvent::MouseButtonPress, grab, Qt::LeftButton);
    Mouse(v, QEvent::MouseMove, grab + QPoint(0, groove.height() / 4), Qt::LeftButton);
    Mouse(v, QEvent::MouseButtonRelease, grab + QPoint(0, groove.height() / 4), Qt::NoButton);
    ASSERT_GE(view.requests.size(), 3u);
    EXPECT_EQ(view.requests[0].code, UINT(SB_THUMBTRACK));
    const UINT dragged = view.requests[0].pos;
    // The thumb was dragged downward from position 5, so the tracked position is larger.
    EXPECT_GT(dragged, 5u);
    EXPECT_EQ(view.requests[view.requests.size() - 2].code, UINT(SB_THUMBPOSITION));
    EXPECT_EQ(view.requests[view.requests.size() - 2].pos, dragged);
    EXPECT_EQ(view.requests.back().code, UINT(SB_ENDSCROLL));
    EXPECT_EQ(view.GetScrollPos(SB_VERT), static_cast<int>(dragged));

    // The bar's own "top" and "bottom" requests.
    view.requests.clear();
    // The bar's own maximum action arrives as SB_BOTTOM, and Scroll moves to the range end, 300.
    v->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(view.Codes(), (std::vector<UINT>{SB_BOTTOM, SB_ENDSCROLL}));
    EXPECT_EQ(view.GetScrollPos(SB_VERT), 300);
    v->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(view.GetScrollPos(SB_VERT), 0);

    // A window that ignores the requests keeps its bar where it was.
    view.obey = false;
    view.requests.clear();
    Click(v, QStyle::SC_ScrollBarAddPage);
    EXPECT_EQ(view.Codes(), (std::vector<UINT>{SB_PAGEDOWN, SB_ENDSCROLL}));
    EXPECT_EQ(v->value(), 0);
    EXPECT_EQ(view.GetScrollPos(SB_VERT), 0);
}

TEST_F(ScrollBars, PaintingFollowsThePositionAndTheWheelOverTheBarReachesTheWindow)
{
    // Two page-down clicks give position 20. After the pump, pixel row 0 shows content row 20 (red
    // 20) and row 30 shows red 50.
    view.SetScrollRange(SB_VERT, 0, 300);
    QScrollBar* v = BarWidget(view, Qt::Vertical);
    ASSERT_NE(v, nullptr);
    Click(v, QStyle::SC_ScrollBarAddPage);
    Click(v, QStyle::SC_ScrollBarAddPage);
    wintest::Pump();
    const QImage shot = view.GetQWidget()->grab().toImage();
    EXPECT_EQ(qRed(shot.pixel(10, 0)), 20);   // content row 20 at the top
    EXPECT_EQ(qRed(shot.pixel(10, 30)), 50);

    const QPoint at = v->rect().center();
    // An angle delta of -120 is one notch down; OnMouseWheel receives it unchanged as zDelta.
    QWheelEvent wheel(QPointF(at), QPointF(v->mapToGlobal(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(v, &wheel);
    EXPECT_EQ(view.wheels, (std::vector<short>{-120}));
    // OnMouseWheel only records the wheel, so the position stays at 20.
    EXPECT_EQ(view.GetScrollPos(SB_VERT), 20);   // the bar itself did not scroll
}

// A child that handles the wheel itself and keeps it.
class WheelEater : public CStatic {
public:
    int eaten = 0;
    afx_msg BOOL OnMouseWheel(UINT, short, CPoint)
    {
        ++eaten;
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(WheelEater, CStatic)
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

TEST_F(ScrollBars, WheelOverAChildReachesTheWindowUnlessTheChildKeepsIt)
{
    // The questionnaire scrolls with the wheel over its labels and buttons.
    CStatic label;
    WheelEater eater;
    // The plain label has no wheel handler, so a wheel over it reaches the view's OnMouseWheel.
    ASSERT_TRUE(label.Create("label", WS_VISIBLE, CRect(10, 10, 60, 30), &view, 8));
    // The eater's OnMouseWheel returns TRUE, and the view records no second wheel.
    ASSERT_TRUE(eater.Create("eater", WS_VISIBLE, CRect(10, 40, 60, 60), &view, 9));
    auto wheel = [](CWnd& over, int delta) {
        QWidget* w = over.GetQWidget();
        const QPoint at(5, 5);
        QWheelEvent ev(QPointF(at), QPointF(w->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &ev);
    };
    wheel(label, -120);
    EXPECT_EQ(view.wheels, (std::vector<short>{-120}));
    wheel(eater, 120);
    EXPECT_EQ(eater.eaten, 1);
    EXPECT_EQ(view.wheels.size(), 1u);
}

TEST_F(ScrollBars, ScrollWindowMovesTheChildrenButNotTheBars)
{
    CStatic child;
    ASSERT_TRUE(child.Create("x", WS_VISIBLE, CRect(10, 40, 60, 60), &view, 7));
    view.SetScrollRange(SB_VERT, 0, 55);
    QScrollBar* v = BarWidget(view, Qt::Vertical);
    const QRect barBefore = v->geometry();

    // The questionnaire's step: client height * (old - new) / 100.
    CRect client;
    view.GetClientRect(&client);
    // old is 0. Setting 100 is held at 55, so the step is 100 * (0 - 55) / 100 = -55 and the child
    // moves from y 40 to -15. The bar is left where it was.
    const int old = view.GetScrollPos(SB_VERT);
    view.SetScrollPos(SB_VERT, 100);
    const int now = view.GetScrollPos(SB_VERT);
    view.ScrollWindow(0, client.Height() * (old - now) / 100);
    EXPECT_EQ(child.GetQWidget()->pos(), QPoint(10, 40 - 55));
    EXPECT_EQ(v->geometry(), barBefore);
    // Bottom and back to the top returns the content where it started.
    view.ScrollWindow(0, client.Height() * (now - 0) / 100);
    EXPECT_EQ(child.GetQWidget()->pos(), QPoint(10, 40));

    // With a rectangle only the drawing moves.
    CRect part(0, 0, 50, 50);
    // When a rectangle is given, only the drawing inside it moves and the child keeps its place.
    view.ScrollWindow(0, 10, &part);
    EXPECT_EQ(child.GetQWidget()->pos(), QPoint(10, 40));
}

TEST(ScrollBarStyles, WindowMadeWithScrollStylesStartsWithItsBars)
{
    ScrollView view;
    // Creating with WS_VSCROLL starts the bar with range 0..100 and takes its width from the
    // 80-pixel client area.
    ASSERT_TRUE(view.CreateEx(0, nullptr, "v", WS_POPUP | WS_VSCROLL, CRect(0, 0, 80, 80), nullptr, 0));
    int lo = -1, hi = -1;
    view.GetScrollRange(SB_VERT, &lo, &hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 100);
    CRect client;
    view.GetClientRect(&client);
    EXPECT_LT(client.Width(), 80);
    EXPECT_EQ(client.Height(), 80);
    view.DestroyWindow();
}

} // namespace
