// The rows of a real report list (CListGridRows) behave as a plain table
// under the same order, match, cancel and new-day events, so the keys it
// mirrors beside the list never drift from the list's own cells.
#include "CListGridRows.h"

#include "CGuiGridCtrl.h"
#include "CWnd.h"

#include <gtest/gtest.h>

#include <random>

using namespace goldorders;

namespace {

// CListGridRows keeps its rows in a real report list. It is driven side by side with CTableRows
// through 600 random steps, and after each step the two must agree cell by cell. The fixed seed 7
// repeats the same sequence on every run, so a failing step number can be replayed.
TEST(ListGridRows, MatchesAPlainTableUnderRandomEvents)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "grid", WS_POPUP | WS_VISIBLE, CRect(0, 0, 900, 300), nullptr, 0));
    CGuiGridCtrl list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 880, 280), &parent, 100));
    // The list gets kOrderColumns columns so that every column compared below exists in the
    // control.
    for (int c = 0; c < kOrderColumns; ++c)
        list.InsertColumn(c, "c", LVCFMT_LEFT, 60);
    CListGridRows rows(list);
    CTableRows table;
    // Each side has its own finished set, so neither implementation can see the other's state.
    std::set<std::string> finishedA, finishedB;

    std::mt19937 random(7);
    static const char* const kStatus[] = {"o", "p", "m", "c", "2"};
    for (int step = 0; step < 600; ++step) {
        // Values 0 to 6 apply an order return, 7 and 8 remove a cancelled order, and 9 clears
        // everything on one in eight of those draws. The small key ranges of 30 make repeated and
        // colliding numbers frequent.
        const int op = static_cast<int>(random() % 10);
        if (op < 7) {
            OrderReturn o;
            o.localOrderNo = "L" + std::to_string(random() % 30);
            // About one return in four carries no exchange order number.
            o.orderNo = random() % 4 ? "E" + std::to_string(random() % 30) : "";
            o.status = kStatus[random() % 5];
            o.remainAmount = static_cast<int>(random() % 4);
            o.rspMsg = "消息" + std::to_string(step);
            ApplyOrderReturn(rows, o, &finishedA);
            ApplyOrderReturn(table, o, &finishedB);
        } else if (op < 9) {
            const std::string no = "E" + std::to_string(random() % 30);
            RemoveCancelled(rows, no);
            RemoveCancelled(table, no);
        } else if (random() % 8 == 0) {
            rows.Clear();
            table.Clear();
            finishedA.clear();
            finishedB.clear();
        }
        // The row count is checked against the control itself, and columns 0 and 1 are read
        // straight from the list, so the rows mirrored beside it cannot drift from its cells.
        ASSERT_EQ(rows.Count(), list.GetItemCount());
        ASSERT_EQ(rows.Count(), table.Count()) << step;
        for (int r = 0; r < table.Count(); ++r) {
            for (int c = 0; c < kOrderColumns; ++c)
                ASSERT_EQ(rows.Cell(r, c), table.Cell(r, c)) << step << " " << r << " " << c;
            ASSERT_EQ(std::string(list.GetItemText(r, 0).GetString()), table.Cell(r, 0));
            ASSERT_EQ(std::string(list.GetItemText(r, 1).GetString()), table.Cell(r, 1));
        }
    }
    // A key that was never stored gives -1.
    EXPECT_EQ(rows.FindRow(3, "none"), -1);
    parent.DestroyWindow();
}

} // namespace
