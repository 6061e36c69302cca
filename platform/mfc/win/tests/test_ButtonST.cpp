// The picture button and painting through CPaintDC in a window's OnPaint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "CButtonST.h"
#include "CClientDC.h"
#include "CPaintDC.h"

namespace {

// Pure red, the colour framedPicture paints its frame with; given to SetBitmaps as the key, so
// that frame is where the tests expect the parent's yellow.
constexpr COLORREF kKey = RGB(255, 0, 0);

/// A picture with a key-coloured frame two pixels wide around a solid centre.
HBITMAP framedPicture(int w, int h, QRgb centre)
{
    QImage img(w, h, QImage::Format_RGB32);
    // The whole image starts in the key colour and the loop overwrites all but a two-pixel border:
    // for 60 by 24, x 2..57 and y 2..21 take the centre colour.
    img.fill(qRgb(255, 0, 0));
    for (int y = 2; y < h - 2; ++y)
        for (int x = 2; x < w - 2; ++x)
            img.setPixel(x, y, centre);
    return CBitmap::MakeHandle(img);
}

/// A window whose background is painted yellow by its own OnPaint.
class YellowWnd : public CWnd {
public:
    int paints = 0;
    void OnPaint()
    {
        // Counted so a test can tell the parent's own OnPaint ran before its picture was grabbed.
        ++paints;
        CPaintDC dc(this);
        CRect rc;
        GetClientRect(&rc);
        dc.FillSolidRect(&rc, RGB(255, 255, 0));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(YellowWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

class ButtonFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "btn", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
        // The 20 by 20 rectangle is only a start: SizeToContent below resizes the button to its 60
        // by 24 picture.
        ASSERT_TRUE(button.Create("确   定", WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 30, 30), &parent, 1));
        // As the hover test shows, the first picture (blue) is drawn while the mouse is over the
        // button and the second (green) otherwise.
        ASSERT_EQ(button.SetBitmaps(framedPicture(60, 24, qRgb(0, 0, 255)), kKey,
                                    framedPicture(60, 24, qRgb(0, 128, 0)), kKey),
                  DWORD(BTNST_OK));
        button.SetAlign(ST_ALIGN_OVERLAP);
        button.DrawTransparent();
        button.SetColor(BTNST_COLOR_FG_IN, RGB(255, 255, 255));
        button.SetColor(BTNST_COLOR_FG_OUT, RGB(255, 255, 255));
        button.SizeToContent();
    }
    void TearDown() override
    {
        // A test may already have destroyed the window, so it is destroyed only while still one.
        if (::IsWindow(parent.m_hWnd))
            parent.DestroyWindow();
    }
    QImage shot() { return parent.GetQWidget()->grab().toImage(); }

    YellowWnd parent;
    CButtonST button;
};

TEST_F(ButtonFixture, SizesToPictureAndKeepsParentUnderKeyColour)
{
    CRect rc;
    button.GetClientRect(&rc);
    EXPECT_EQ(rc.Width(), 60);
    EXPECT_EQ(rc.Height(), 24);
    const QImage img = shot();
    EXPECT_GT(parent.paints, 0);
    // The button's top-left is at (10, 10) in the parent, so (10, 10) falls in the key frame and
    // (13, 13) is button pixel (3, 3), inside the centre.
    EXPECT_EQ(img.pixelColor(10, 10), QColor(255, 255, 0));  // the key-coloured frame shows the parent
    EXPECT_EQ(img.pixelColor(13, 13), QColor(0, 128, 0));    // the normal picture
    // The caption is drawn over the picture in white.
    bool white = false;
    // The button covers parent x 10..69 and y 10..33; without the frame that is x 12..67 and y
    // 12..31, the ranges searched.
    for (int x = 12; x < 68 && !white; ++x)
        for (int y = 12; y < 32 && !white; ++y)
            white = img.pixelColor(x, y) == QColor(255, 255, 255);
    EXPECT_TRUE(white);
}

TEST_F(ButtonFixture, HoverShowsSecondPictureUntilMouseLeaves)
{
    QWidget* w = button.GetQWidget();
    EXPECT_TRUE(w->hasMouseTracking());
    // Local position (5, 5) is inside the button's 60 by 24 area, so the move counts as hovering.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    EXPECT_TRUE(button.IsMouseOver());
    EXPECT_EQ(shot().pixelColor(13, 13), QColor(0, 0, 255));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
    EXPECT_FALSE(button.IsMouseOver());
    EXPECT_EQ(shot().pixelColor(13, 13), QColor(0, 128, 0));
}

TEST_F(ButtonFixture, FreedPicturesLeaveCaptionOnly)
{
    button.FreeResources();
    button.SetColor(BTNST_COLOR_FG_OUT, RGB(0, 0, 0));
    const QImage img = shot();
    EXPECT_EQ(img.pixelColor(13, 13), QColor(255, 255, 0));
    // A null picture is accepted with the same BTNST_OK result.
    EXPECT_EQ(button.SetBitmaps(nullptr, kKey), DWORD(BTNST_OK));
}

TEST(ClientDC, OutsidePaintMeasuresAndDraws)
{
    YellowWnd w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, "dc", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
    CDC* dc = w.GetDC();
    ASSERT_NE(dc, nullptr);
    EXPECT_NE(dc->painter(), nullptr);  // the window's retained picture
    EXPECT_GT(dc->GetTextExtent("中文").cx, 0);
    dc->FillSolidRect(0, 0, 10, 10, RGB(1, 2, 3));
    EXPECT_EQ(w.ReleaseDC(dc), 1);
    // What was drawn through GetDC outside OnPaint stays in the window's picture after ReleaseDC.
    EXPECT_EQ(w.GetQWidget()->grab().toImage().pixelColor(5, 5), QColor(1, 2, 3));
    w.DestroyWindow();
}

}  // namespace
