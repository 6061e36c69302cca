// Colour requests of every control kind (WM_CTLCOLOR... to the parent),
// drawing through a window DC outside painting (GetDC / CClientDC), and the
// background erase and owner drawing of controls that Qt paints in parts.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>

#include <functional>
#include <map>

#include "CBrush.h"
#include "CButton.h"
#include "CClientDC.h"
#include "CComboBox.h"
#include "CDC.h"
#include "CDateTimeCtrl.h"
#include "CEdit.h"
#include "CHeaderCtrl.h"
#include "CListCtrl.h"
#include "CPaintDC.h"
#include "CStatic.h"
#include "WinTestSupport.h"

namespace {

constexpr COLORREF kGreen = RGB(0, 160, 0);
const QColor kQGreen(0, 160, 0);
const QColor kQRed(255, 0, 0);
const QColor kQBlue(0, 0, 255);

enum class Answer { Red, Hollow, Default };

// A page with a green background picture that answers colour requests by
// control id.
class Page : public CWnd {
public:
    CBrush red{RGB(255, 0, 0)};
    std::map<int, Answer> answers;
    std::map<int, std::vector<UINT>> asked;   // control id -> CTLCOLOR_ kinds
    std::function<void()> afterPaint;

    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
    {
        const int id = pWnd->GetDlgCtrlID();
        asked[id].push_back(nCtlColor);
        auto it = answers.find(id);
        const Answer a = it == answers.end() ? Answer::Default : it->second;
        if (a == Answer::Default)
            return CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
        pDC->SetTextColor(RGB(0, 0, 255));
        if (a == Answer::Hollow) {
            pDC->SetBkMode(TRANSPARENT);
            return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
        }
        pDC->SetBkColor(RGB(255, 0, 0));
        return red;
    }
    afx_msg void OnPaint()
    {
        {
            CPaintDC dc(this);
            CRect rc;
            GetClientRect(&rc);
            dc.FillSolidRect(&rc, kGreen);
        }
        if (afterPaint)
            afterPaint();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Page, CWnd)
    ON_WM_CTLCOLOR()
    ON_WM_PAINT()
END_MESSAGE_MAP()

// A label that paints itself (as the client's transparent labels do).
class SelfPainted : public CStatic {
public:
    afx_msg void OnPaint() { CPaintDC dc(this); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SelfPainted, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(page.CreateEx(0, nullptr, "page", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    }
    void TearDown() override
    {
        if (::IsWindow(page.GetSafeHwnd()))
            page.DestroyWindow();
    }
    // The page as it shows, children included.
    QImage Shot()
    {
        wintest::Pump();
        return page.GetQWidget()->grab().toImage();
    }
    static QColor At(const QImage& shot, CWnd& ctl, int x, int y)
    {
        const QPoint p = ctl.GetQWidget()->mapTo(ctl.GetQWidget()->window(), QPoint(x, y));
        return shot.pixelColor(p);
    }
    Page page;
};

TEST_F(Fixture, EveryControlKindAsksItsParentAndShowsTheAnswer)
{
    CStatic label;
    CEdit edit, readOnly;
    CComboBox list, editable;
    CDateTimeCtrl date;
    CButton push, check;
    ASSERT_TRUE(label.Create("", WS_VISIBLE, CRect(10, 10, 110, 30), &page, 11));
    ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_BORDER, CRect(10, 40, 110, 64), &page, 12));
    ASSERT_TRUE(readOnly.Create(WS_VISIBLE | WS_BORDER | ES_READONLY, CRect(10, 70, 110, 94), &page, 13));
    ASSERT_TRUE(list.Create(WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 100, 110, 300), &page, 14));
    ASSERT_TRUE(editable.Create(WS_VISIBLE | CBS_DROPDOWN, CRect(10, 130, 110, 300), &page, 15));
    ASSERT_TRUE(date.Create(WS_VISIBLE, CRect(10, 160, 150, 184), &page, 16));
    ASSERT_TRUE(push.Create("OK", WS_VISIBLE | BS_PUSHBUTTON, CRect(200, 10, 280, 34), &page, 17));
    ASSERT_TRUE(check.Create("c", WS_VISIBLE | BS_AUTOCHECKBOX, CRect(200, 40, 300, 60), &page, 18));
    for (int id = 11; id <= 18; ++id)
        page.answers[id] = Answer::Red;
    const QImage shot = Shot();

    const struct {
        int id;
        UINT kind;
    } kinds[] = {{11, CTLCOLOR_STATIC}, {12, CTLCOLOR_EDIT},    {13, CTLCOLOR_STATIC}, {14, CTLCOLOR_LISTBOX},
                 {15, CTLCOLOR_EDIT},   {16, CTLCOLOR_EDIT},    {17, CTLCOLOR_BTN},    {18, CTLCOLOR_STATIC}};
    for (const auto& k : kinds) {
        ASSERT_FALSE(page.asked[k.id].empty()) << k.id;
        EXPECT_EQ(page.asked[k.id].front(), k.kind) << k.id;
    }
    // The brush is the background ...
    EXPECT_EQ(At(shot, label, 50, 10), kQRed);
    EXPECT_EQ(At(shot, edit, 90, 12), kQRed);
    EXPECT_EQ(At(shot, readOnly, 90, 12), kQRed);
    EXPECT_EQ(At(shot, *CWnd::FromQWidget(editable.GetQWidget()), 5, 5), kQRed);
    EXPECT_EQ(static_cast<QComboBox*>(list.GetQWidget())->palette().color(QPalette::Button), kQRed);
    EXPECT_EQ(date.GetQWidget()->palette().color(QPalette::Base), kQRed);
    EXPECT_EQ(At(shot, check, 95, 10), kQRed);
    // ... and the text colour the text's, except on a push button's face.
    EXPECT_EQ(label.GetQWidget()->palette().color(QPalette::WindowText), kQBlue);
    EXPECT_EQ(edit.GetQWidget()->palette().color(QPalette::Text), kQBlue);
    EXPECT_EQ(check.GetQWidget()->palette().color(QPalette::ButtonText), kQBlue);
    EXPECT_NE(push.GetQWidget()->palette().color(QPalette::ButtonText), kQBlue);
}

TEST_F(Fixture, HollowBrushShowsThePictureBehindAndSelfPaintedControlsAreNotAsked)
{
    CStatic label;
    CEdit edit;
    CStatic plain;
    SelfPainted own;
    ASSERT_TRUE(label.Create("", WS_VISIBLE, CRect(10, 10, 110, 30), &page, 21));
    ASSERT_TRUE(edit.Create(WS_VISIBLE, CRect(10, 40, 110, 64), &page, 22));
    ASSERT_TRUE(plain.Create("", WS_VISIBLE, CRect(10, 70, 110, 90), &page, 23));
    ASSERT_TRUE(own.Create("", WS_VISIBLE, CRect(10, 100, 110, 120), &page, 24));
    page.answers = {{21, Answer::Hollow}, {22, Answer::Hollow}, {24, Answer::Red}};
    const QImage shot = Shot();
    EXPECT_EQ(At(shot, label, 50, 10), kQGreen);
    EXPECT_EQ(At(shot, edit, 90, 12), kQGreen);
    EXPECT_EQ(edit.GetQWidget()->palette().color(QPalette::Text), kQBlue);
    // The default answer leaves the control's own look (a label has no
    // background of its own).
    EXPECT_FALSE(page.asked[23].empty());
    EXPECT_EQ(At(shot, plain, 50, 10), kQGreen);
    // A control that paints itself is never asked, whatever the page answers.
    EXPECT_TRUE(page.asked[24].empty());
    EXPECT_EQ(At(shot, own, 50, 10), kQGreen);
}

// A bitmap as the captcha makes it: left half red, right half blue.
void FillPicture(CDC& mem, CBitmap& bmp, int w, int h)
{
    mem.CreateCompatibleDC(nullptr);
    bmp.CreateCompatibleBitmap(&mem, w, h);
    mem.SelectObject(&bmp);
    mem.FillSolidRect(0, 0, w / 2, h, RGB(255, 0, 0));
    mem.FillSolidRect(w / 2, 0, w - w / 2, h, RGB(0, 0, 255));
}

TEST_F(Fixture, DrawingThroughGetDcOutsidePaintingShowsUntilTheWindowIsInvalidated)
{
    CStatic picture;
    ASSERT_TRUE(picture.Create("", WS_VISIBLE | SS_NOTIFY, CRect(50, 50, 130, 80), &page, 30));
    Shot();
    {
        CDC mem;
        CBitmap bmp;
        FillPicture(mem, bmp, 80, 30);
        CClientDC dc(&picture);
        ASSERT_NE(dc.painter(), nullptr);
        EXPECT_TRUE(dc.BitBlt(0, 0, 80, 30, &mem, 0, 0, SRCCOPY));
    }
    QImage shot = Shot();
    EXPECT_EQ(At(shot, picture, 5, 5), kQRed);
    EXPECT_EQ(At(shot, picture, 75, 25), kQBlue);
    // Other paints keep it (the window repainting for its own reasons).
    picture.GetQWidget()->update();
    shot = Shot();
    EXPECT_EQ(At(shot, picture, 5, 5), kQRed);

    // GetDC / ReleaseDC the same way; a part invalidated goes back to the
    // window's own painting.
    CDC* dc = picture.GetDC();
    ASSERT_NE(dc, nullptr);
    dc->FillSolidRect(0, 0, 10, 10, RGB(255, 255, 0));
    picture.ReleaseDC(dc);
    shot = Shot();
    EXPECT_EQ(At(shot, picture, 2, 2), QColor(255, 255, 0));
    CRect part(0, 0, 40, 30);
    picture.InvalidateRect(&part);
    shot = Shot();
    EXPECT_EQ(At(shot, picture, 2, 2), kQGreen);
    EXPECT_EQ(At(shot, picture, 75, 25), kQBlue);
    picture.Invalidate();
    shot = Shot();
    EXPECT_EQ(At(shot, picture, 75, 25), kQGreen);
}

TEST_F(Fixture, ParentPaintDrawingOnAChildShowsInTheChild)
{
    // The login window draws its captcha on the picture control from its
    // own paint handler.
    CStatic picture;
    ASSERT_TRUE(picture.Create("", WS_VISIBLE, CRect(20, 20, 60, 40), &page, 31));
    CDC mem;
    CBitmap bmp;
    FillPicture(mem, bmp, 40, 20);
    page.afterPaint = [&] {
        CClientDC dc(&picture);
        dc.BitBlt(0, 0, 40, 20, &mem, 0, 0, SRCCOPY);
    };
    page.Invalidate();
    const QImage shot = Shot();
    page.afterPaint = nullptr;
    EXPECT_EQ(At(shot, picture, 2, 2), kQRed);
    EXPECT_EQ(At(shot, picture, 38, 18), kQBlue);
}

// A list header that erases its background: the header is a scrolling
// control, painted on its viewport (a style paints over the background).
class ErasingHeader : public CHeaderCtrl {
public:
    int erased = 0;
    int erasedOnThePaintedViewport = 0;
    afx_msg BOOL OnEraseBkgnd(CDC* pDC)
    {
        ++erased;
        QPainter* p = pDC ? pDC->painter() : nullptr;
        if (p && p->isActive() && p->device() == CPaintDC::PaintTarget(this))
            ++erasedOnThePaintedViewport;
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ErasingHeader, CHeaderCtrl)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

TEST_F(Fixture, AScrollingControlErasesItsBackgroundOnTheViewportItPaints)
{
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(10, 10, 310, 210), &page, 40));
    list.InsertColumn(0, "名称", LVCFMT_LEFT, 80);
    ErasingHeader header;
    ASSERT_TRUE(header.SubclassWindow(list.GetHeaderCtrl()->GetSafeHwnd()));
    header.Invalidate();
    Shot();
    EXPECT_GT(header.erased, 0);
    EXPECT_EQ(header.erasedOnThePaintedViewport, header.erased);
    header.UnsubclassWindow();
}

// Owner-drawn controls whose parent fills them red.
class OwnerDrawPage : public Page {
public:
    int drawn = 0;
    afx_msg void OnDrawItem(int, LPDRAWITEMSTRUCT dis)
    {
        ++drawn;
        if (CDC* dc = CDC::FromHandle(dis->hDC))
            dc->FillSolidRect(&dis->rcItem, RGB(255, 0, 0));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(OwnerDrawPage, Page)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

TEST(OwnerDrawn, AWmPaintSentOutsidePaintingIsDrawnByTheNextPaint)
{
    OwnerDrawPage owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    CStatic label;
    CButton button;
    ASSERT_TRUE(label.Create("", WS_VISIBLE | SS_OWNERDRAW, CRect(10, 10, 60, 40), &owner, 41));
    ASSERT_TRUE(button.Create("", WS_VISIBLE | BS_OWNERDRAW, CRect(80, 10, 130, 40), &owner, 42));
    wintest::Pump();
    for (CWnd* w : {static_cast<CWnd*>(&label), static_cast<CWnd*>(&button)}) {
        const int before = owner.drawn;
        w->SendMessage(WM_PAINT);   // nothing may open a painter now
        EXPECT_EQ(owner.drawn, before);
        wintest::Pump();
        EXPECT_GT(owner.drawn, before) << w->GetDlgCtrlID();
        const QImage shot = w->GetQWidget()->grab().toImage();
        EXPECT_EQ(shot.pixelColor(5, 5), kQRed) << w->GetDlgCtrlID();
    }
    owner.DestroyWindow();
}

} // namespace
