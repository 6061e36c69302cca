// Pictures of a shown report window for the tests of the report window and
// of the pages whose trades end in a receipt: the window's client area as
// the screen shows it (view, page and button row; wndtest::GrabShown), and
// what its view shows beyond the page.
//
//   ReceiptPicture shot = ReceiptPicture::Of(report);
//   shot.Shown()          false when the window never showed on the screen
//   shot.Stray()          pixels of the view's client area beyond the page
//                         that are not the window's own background (the
//                         button row's colour): empty when the view is
//                         wholly painted
//   shot.Black()          the bounds of the picture's wholly black blocks
//                         (kBlock pixels square, on a grid from the top
//                         left): empty when no part of the window is left
//                         black; text and rules never fill a block
//   shot.Save(path)       the picture as a PNG file, its folder made
//   FileName(name)        name.png, or under a real window system
//                         name-<platform>.png (receipt-xcb.png), so that the
//                         runs on both keep their pictures side by side
//   At(r)                 "x,y size WxH", for failure messages
//
// The page is the view's bitmap (ContentWidth x ContentHeight) at the view's
// scroll positions.  Threading: the user-interface thread of the test.
#pragma once

#include "CReportDlg.h"
#include "CReportView.h"
#include "WndTestPictures.h"

#include <filesystem>
#include <string>
#include <vector>

class ReceiptPicture {
public:
    static ReceiptPicture Of(CReportDlg* report)
    {
        ReceiptPicture shot;
        if (report == nullptr || report->View() == nullptr)
            return shot;
        shot.m_picture = wndtest::GrabShown(report);
        if (shot.m_picture.IsNull())
            return shot;
        CReportView* view = report->View();
        CRect client;   // without the view's scroll bars
        view->GetClientRect(&client);
        view->ClientToScreen(&client);
        report->ScreenToClient(&client);
        CRect page(0, 0, view->ContentWidth(), view->ContentHeight());
        page.OffsetRect(client.left - view->GetScrollPos(SB_HORZ), client.top - view->GetScrollPos(SB_VERT));
        shot.m_page.IntersectRect(&page, &client);
        // Beyond the page: the strip below it across the client area and
        // the strip to its right beside it.
        if (shot.m_page.bottom < client.bottom)
            shot.m_beyond.emplace_back(client.left, shot.m_page.bottom, client.right, client.bottom);
        if (shot.m_page.right < client.right)
            shot.m_beyond.emplace_back(shot.m_page.right, client.top, client.right, shot.m_page.bottom);
        CRect window;
        report->GetClientRect(&window);
        shot.m_background = shot.m_picture.Pixel(window.Width() / 2, window.bottom - 1);
        return shot;
    }

    static constexpr int kBlock = 24;

    bool Shown() const { return !m_picture.IsNull(); }
    const wndtest::Picture& Picture() const { return m_picture; }
    const CRect& Page() const { return m_page; }
    const std::vector<CRect>& Beyond() const { return m_beyond; }
    COLORREF Background() const { return m_background; }

    CRect Stray() const
    {
        CRect stray;
        for (const CRect& area : m_beyond) {
            const CRect found = wndtest::InkNot(m_picture, m_background, area);
            stray.UnionRect(&stray, &found);
        }
        return stray;
    }

    CRect Black() const
    {
        CRect black;
        for (int y = 0; y + kBlock <= m_picture.Height(); y += kBlock)
            for (int x = 0; x + kBlock <= m_picture.Width(); x += kBlock) {
                const CRect block(x, y, x + kBlock, y + kBlock);
                if (wndtest::InkNot(m_picture, RGB(0, 0, 0), block).IsRectEmpty())
                    black.UnionRect(&black, &block);
            }
        return black;
    }

    static std::string FileName(const std::string& name)
    {
        return (wndtest::OnRealScreen() ? name + "-" + wndtest::PlatformName() : name) + ".png";
    }

    static std::string At(const CRect& r)
    {
        return std::to_string(r.left) + "," + std::to_string(r.top) + " size " + std::to_string(r.Width()) + "x" +
               std::to_string(r.Height());
    }

    bool Save(const std::string& path) const
    {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        return m_picture.Save(path);
    }

private:
    wndtest::Picture m_picture;
    CRect m_page;
    std::vector<CRect> m_beyond;
    COLORREF m_background = 0;
};
