// The receipt windows that the end-to-end flows open, as pictures for a
// person to look at (artifacts/receipts/<name>.png), each checked to be
// painted wholly: the view beyond the page shows the window's background.
// With QUORIN_SCREENSHOTS set to a folder (a run under a real X server), the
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
    const CRect stray = shot.Stray();
    EXPECT_TRUE(stray.IsRectEmpty()) << name << ": unpainted beyond the page at " << stray.left << "," << stray.top
                                     << " size " << stray.Width() << "x" << stray.Height();
    EXPECT_TRUE(shot.Save((std::filesystem::path(QUORIN_ARTIFACT_DIR) / "receipts" / (name + ".png")).string()))
        << name;
    EXPECT_TRUE(wndtest::SaveScreenWhenAsked("receipt_" + name)) << name;
}
