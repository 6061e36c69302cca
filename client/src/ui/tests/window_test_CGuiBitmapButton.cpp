// Owner-drawn buttons and statics on pixels: the picture button's pictures,
// text colours and group, the static's colour, tiled picture and text, and
// the round radio button.
#include <gtest/gtest.h>

#include "CDialog.h"
#include "CGuiBitmapButton.h"
#include "CGuiStatic.h"
#include "CMyRadioButton.h"
#include "ControlTestSupport.h"

namespace {

using ctltest::Picture;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

class OwnerDrawTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    }
    void TearDown() override
    {
        if (::IsWindow(parent.m_hWnd))
            parent.DestroyWindow();
    }
    /// A BMP of colour a, or a checkerboard of a (top left) and b.
    std::string PictureFile(const char* name, int w, int h, COLORREF a, COLORREF b = CLR_INVALID)
    {
        const std::string path = dir / name;
        EXPECT_TRUE(wndtest::WriteBitmapFile(path, w, h, a, b));
        return path;
    }
    /// What DrawItem paints with a given state, on a canvas of colour bg.
    Picture Draw(CWnd& control, UINT state, COLORREF bg = RGB(1, 2, 3))
    {
        CRect rc;
        control.GetClientRect(&rc);
        ctltest::Canvas c(rc.Width(), rc.Height(), bg);
        DRAWITEMSTRUCT dis{ODT_BUTTON, 0, 0, ODA_DRAWENTIRE, state, control.m_hWnd, c.dc.GetSafeHdc(), rc, 0};
        control.DrawItem(&dis);
        return c.picture();
    }
    ctltest::TempFolder dir;
    CWnd parent;
};

TEST_F(OwnerDrawTest, ButtonWithoutPicturesDrawsOnlyItsText)
{
    CGuiBitmapButton button;
    ASSERT_TRUE(button.Create("MM", WS_VISIBLE, CRect(10, 10, 90, 40), &parent, 501));
    EXPECT_EQ(button.GetStyle() & BS_TYPEMASK, DWORD(BS_OWNERDRAW));
    button.m_crNormalText = kRed;
    const Picture img = Draw(button, 0);
    EXPECT_EQ(img.Pixel(1, 1), RGB(1, 2, 3));             // nothing under the text
    EXPECT_FALSE(ctltest::Ink(img, kRed).IsRectEmpty());
    const CRect ink = ctltest::InkNot(img, RGB(1, 2, 3));
    ASSERT_FALSE(ink.IsRectEmpty());
    EXPECT_NEAR(ink.left, 80 - ink.right, 3);             // format 37: centred
    EXPECT_NEAR(ink.top, 30 - ink.bottom, 5);
}

TEST_F(OwnerDrawTest, ButtonPicksItsPictureAndTextColourByState)
{
    CGuiBitmapButton button;
    ASSERT_TRUE(button.Create("MM", WS_VISIBLE, CRect(10, 10, 90, 40), &parent, 502));
    ASSERT_TRUE(button.LoadBitmaps(PictureFile("n.bmp", 40, 20, kBlue).c_str()));
    button.SizeToContent();
    CRect rc;
    button.GetClientRect(&rc);
    EXPECT_EQ(rc.Width(), 40);
    EXPECT_EQ(rc.Height(), 20);
    // Only a normal picture: shown even when pressed.
    EXPECT_EQ(Draw(button, ODS_SELECTED).Pixel(1, 1), kBlue);

    ASSERT_TRUE(button.LoadBitmaps(PictureFile("n.bmp", 40, 20, kBlue).c_str(),
                                   PictureFile("s.bmp", 40, 20, kGreen).c_str()));
    EXPECT_EQ(Draw(button, 0).Pixel(1, 1), kBlue);
    EXPECT_EQ(Draw(button, ODS_SELECTED).Pixel(1, 1), kGreen);
    button.m_bSelected = true;
    const Picture selected = Draw(button, 0);
    EXPECT_EQ(selected.Pixel(1, 1), kGreen);
    EXPECT_FALSE(ctltest::Ink(selected, kWhite).IsRectEmpty());  // selected text colour
    button.m_bSelected = false;
    const Picture normal = Draw(button, 0);
    EXPECT_FALSE(ctltest::Ink(normal, kBlack).IsRectEmpty());
    EXPECT_TRUE(ctltest::Ink(normal, kWhite).IsRectEmpty());

    // Painted through the window as well (grabbed).
    ctltest::Pump();
    EXPECT_EQ(wndtest::PixelAt(&button, 1, 1), kBlue);

    EXPECT_FALSE(button.LoadBitmaps("/nonexistent/a.bmp"));
    EXPECT_FALSE(button.HasNormalPicture());
}

TEST_F(OwnerDrawTest, GroupSelectsTheButtonWithTheLeadersKey)
{
    CGuiBitmapButton group[3];
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(group[i].Create("B", WS_VISIBLE, CRect(10 + 40 * i, 10, 45 + 40 * i, 30), &parent, 510 + i));
        group[i].m_nKey = 100 + i;
    }
    // The leader's key is the key to select, so the leader stands apart
    // from the buttons of its group.
    CGuiBitmapButton leader;
    leader.m_pGroup = group;
    leader.m_nGroupCount = 3;
    leader.m_nKey = 102;
    CGuiBitmapButton::UpdateGroup(&leader);
    EXPECT_FALSE(group[0].m_bSelected);
    EXPECT_FALSE(group[1].m_bSelected);
    EXPECT_TRUE(group[2].m_bSelected);
    EXPECT_FALSE(leader.m_bSelected);
    leader.m_nKey = 101;
    CGuiBitmapButton::UpdateGroup(&leader);
    EXPECT_FALSE(group[2].m_bSelected);
    EXPECT_TRUE(group[1].m_bSelected);
    // Without a group nothing happens.
    CGuiBitmapButton::UpdateGroup(&group[1]);
    CGuiBitmapButton::UpdateGroup(nullptr);
    EXPECT_TRUE(group[1].m_bSelected);
}

TEST_F(OwnerDrawTest, StaticPaintsColourTiledPictureAndText)
{
    CGuiStatic band;
    ASSERT_TRUE(band.Create("", WS_VISIBLE | SS_LEFT, CRect(10, 50, 110, 80), &parent, 520));
    EXPECT_EQ(band.GetStyle() & SS_TYPEMASK, DWORD(SS_OWNERDRAW));
    band.SetBkColor(kBlue);
    ctltest::Pump();
    Picture img = wndtest::Grab(&band);
    EXPECT_EQ(img.Pixel(50, 15), kBlue);

    ASSERT_TRUE(band.SetBkPicture(PictureFile("band.bmp", 3, 3, kRed, kGreen).c_str()));
    band.SetWindowText("MM");
    band.m_crText = kWhite;
    band.m_nFormat = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
    ctltest::Pump();
    img = wndtest::Grab(&band);
    // The picture repeats every 3 pixels from the top-left corner.
    for (int x = 0; x < 9; ++x)
        EXPECT_EQ(img.Pixel(x, 0), img.Pixel(x + 3, 0)) << x;
    EXPECT_EQ(img.Pixel(0, 0), kRed);
    EXPECT_EQ(img.Pixel(1, 0), kGreen);
    const CRect text = ctltest::Ink(img, kWhite);
    ASSERT_FALSE(text.IsRectEmpty());
    EXPECT_GT(text.left, 50);                             // right-aligned

    // As a band: one picture over the whole static, its edge columns at the
    // static's edges and its middle column between them, with the text over
    // it; a tiled picture comes back with SetBkPicture.
    const std::string checks = PictureFile("checks.bmp", 3, 3, kRed, kGreen);
    ASSERT_TRUE(band.SetBandPicture(checks.c_str()));
    ctltest::Pump();
    img = wndtest::Grab(&band);
    EXPECT_EQ(img.Pixel(0, 0), kRed);
    for (int x : {1, 3, 50, 98})
        EXPECT_EQ(img.Pixel(x, 0), kGreen) << x;
    EXPECT_EQ(img.Pixel(99, 0), kRed);
    EXPECT_EQ(img.Pixel(99, 29), kRed);
    EXPECT_FALSE(ctltest::Ink(img, kWhite).IsRectEmpty());
    ASSERT_TRUE(band.SetBkPicture(checks.c_str()));
    ctltest::Pump();
    EXPECT_EQ(wndtest::Grab(&band).Pixel(3, 0), kRed);
    EXPECT_FALSE(band.SetBandPicture("no/such.bmp"));
    ctltest::Pump();
    EXPECT_EQ(wndtest::Grab(&band).Pixel(0, 0), kBlue);   // no picture: the colour
}

TEST_F(OwnerDrawTest, StaticBoundToATemplateControlIsOwnerDrawn)
{
    ctltest::LoadFixture();
    CDialog page;
    ASSERT_TRUE(page.Create(2000));
    CGuiStatic band;
    ASSERT_TRUE(band.SubclassDlgItem(2002, &page));
    EXPECT_EQ(band.GetStyle() & SS_TYPEMASK, DWORD(SS_OWNERDRAW));
    CGuiBitmapButton button;
    ASSERT_TRUE(button.SubclassDlgItem(2003, &page));
    EXPECT_EQ(button.GetStyle() & BS_TYPEMASK, DWORD(BS_OWNERDRAW));
    page.DestroyWindow();
}

TEST_F(OwnerDrawTest, RadioButtonDrawsOneOrTwoCircles)
{
    CMyRadioButton radio;
    ASSERT_TRUE(radio.Create("", WS_VISIBLE | BS_OWNERDRAW, CRect(10, 100, 30, 120), &parent, 530));
    const Picture off = Draw(radio, 0, kWhite);
    // The outer circle touches the middle of each edge; the centre stays white.
    EXPECT_EQ(off.Pixel(10, 0), kBlack);
    EXPECT_EQ(off.Pixel(0, 10), kBlack);
    EXPECT_EQ(off.Pixel(10, 2), kWhite);
    radio.m_bChecked = true;
    const Picture on = Draw(radio, 0, kWhite);
    EXPECT_EQ(on.Pixel(10, 2), kBlack);                   // the inner circle, 2 pixels in
    EXPECT_EQ(on.Pixel(10, 0), kBlack);

    // Item -1: nothing.
    ctltest::Canvas c(20, 20, kWhite);
    DRAWITEMSTRUCT dis{ODT_BUTTON, 0, UINT(-1), ODA_DRAWENTIRE, 0, radio.m_hWnd, c.dc.GetSafeHdc(),
                       RECT{0, 0, 20, 20}, 0};
    radio.DrawItem(&dis);
    EXPECT_TRUE(ctltest::InkNot(c.picture(), kWhite).IsRectEmpty());
}

} // namespace
