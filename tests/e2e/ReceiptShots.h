// The receipt windows that the end-to-end flows open, as the screen shows
// them, for a person to look at (artifacts/receipts/<name>.png; under a real
// window system <name>-<platform>.png, e.g. fund_purchase-xcb.png), each
// checked to be painted wholly: no part of the window left black, and the
// view beyond the page showing the window's background.  With
// QUORIN_SCREENSHOTS set to a folder (a run under a real X server), the
// whole screen goes there as well (receipt_<name>.png, SaveScreenWhenAsked).
#pragma once

#include "ReceiptPicture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

inline void ExpectReceiptShot(CReportDlg* report, const std::string& name)
{
    ASSERT_NE(report, nullptr) << name;
    ASSERT_TRUE(report->IsWindowVisible()) << name;
    const ReceiptPicture shot = ReceiptPicture::Of(report);
    ASSERT_TRUE(shot.Shown()) << name << ": never shown on the screen";
    EXPECT_TRUE(shot.Black().IsRectEmpty()) << name << ": black on the screen at " << ReceiptPicture::At(shot.Black());
    EXPECT_TRUE(shot.Stray().IsRectEmpty()) << name << ": unpainted beyond the page at "
                                            << ReceiptPicture::At(shot.Stray());
    EXPECT_TRUE(shot.Save(
        (std::filesystem::path(QUORIN_ARTIFACT_DIR) / "receipts" / ReceiptPicture::FileName(name)).string()))
        << name;
    EXPECT_TRUE(wndtest::SaveScreenWhenAsked("receipt_" + name)) << name;
}
