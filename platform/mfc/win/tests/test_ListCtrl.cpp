// The report list: items and states, owner drawing per visible row, the
// notifications its parent receives, and how text changes reach the view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>

#include <string>
#include <vector>

#include "CDC.h"
#include "CPaintDC.h"
#include "CListCtrl.h"

namespace {

// The list is created with this ID and the parent's ON_NOTIFY entries match only this ID, so a
// list made with any other ID sends notices that NotifyParent never records.
constexpr UINT kListId = 100;

// Sends the press and then the release straight to the widget, so no event loop is needed. The
// global point is derived from the same local point, so handlers that read either coordinate
// agree. The release carries no held buttons because the left button is up by then.
void click(QWidget* w, QPoint pos)
{
    const QPointF local(pos), global(w->mapToGlobal(pos));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// One entry per DrawItem call, holding the fields the tests compare: row, owner-draw state, row
// rectangle and item data.
struct DrawCall {
    UINT item;
    UINT state;
    CRect rc;
    DWORD_PTR data;
};

/// An owner-drawn list that records its DrawItem calls and paints rows in
/// two colours.
class RecordingList : public CListCtrl {
public:
    std::vector<DrawCall> calls;
    int rowHeight = 20;
    // Records the call and then fills the whole row rectangle. Selection is checked before parity,
    // so a selected row is blue even when its index is even; otherwise odd rows are red and even
    // rows green. For example, selected row 2 is blue and row 1 is red. This lets a single pixel
    // show which rule painted a row.
    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        calls.push_back({dis->itemID, dis->itemState, CRect(dis->rcItem), dis->itemData});
        CDC* dc = CDC::FromHandle(dis->hDC);
        // A fatal assertion in a void function returns only from DrawItem, so the call is still
        // recorded but no fill happens.
        ASSERT_NE(dc, nullptr);
        const COLORREF fill = (dis->itemState & ODS_SELECTED) ? RGB(0, 0, 255)
                              : (dis->itemID % 2)             ? RGB(255, 0, 0)
                                                              : RGB(0, 255, 0);
        dc->FillSolidRect(&dis->rcItem, fill);
    }
    // Reports the current rowHeight. A test changes rowHeight and then sends WM_WINDOWPOSCHANGED
    // so that the new height is asked for again.
    void MeasureItem(LPMEASUREITEMSTRUCT mis) override { mis->itemHeight = UINT(rowHeight); }
};

class NotifyParent : public CWnd {
public:
    // One pair per notice: the notification code and a row value whose meaning depends on the
    // handler.
    std::vector<std::pair<UINT, int>> events;  // code, item
    // Bound to both NM_CLICK and NM_DBLCLK; hdr->code tells them apart. A click beside the rows
    // arrives with iItem -1.
    void OnClick(NMHDR* hdr, LRESULT* result)
    {
        events.emplace_back(hdr->code, reinterpret_cast<NMITEMACTIVATE*>(hdr)->iItem);
        *result = 0;
    }
    void OnChanged(NMHDR* hdr, LRESULT* result)
    {
        auto* nm = reinterpret_cast<NMLISTVIEW*>(hdr);
        // A row that gained selection is stored as its index. Any other change is stored as -2 -
        // iItem, so losing selection on row 0 gives -2 and on row 7 gives -9. These values never
        // collide with a row index or with -1.
        events.emplace_back(hdr->code, nm->uNewState & LVIS_SELECTED ? nm->iItem : -2 - nm->iItem);
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(NotifyParent, CWnd)
    ON_NOTIFY(NM_CLICK, kListId, &NotifyParent::OnClick)
    ON_NOTIFY(NM_DBLCLK, kListId, &NotifyParent::OnClick)
    ON_NOTIFY(LVN_ITEMCHANGED, kListId, &NotifyParent::OnChanged)
END_MESSAGE_MAP()

class ListFixture : public ::testing::Test {
protected:
    // The columns are 120 and 80 px wide, 200 px in all, inside a 300 px list. That leaves a 100
    // px strip to the right of the columns, which the click tests use. Rows are "row0" to "row49",
    // each with "7" in column 1 and item data 1000 + row.
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "list test", WS_POPUP | WS_VISIBLE, CRect(0, 0, 320, 240),
                                    nullptr, 0));
        ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED,
                                CRect(0, 0, 300, 200), &parent, kListId));
        list.InsertColumn(0, "名称", LVCFMT_LEFT, 120);
        list.InsertColumn(1, "数量", LVCFMT_RIGHT, 80);
        for (int i = 0; i < 50; ++i) {
            const CString n = CString("row") + CString(std::to_string(i));
            // Text and data go to the index InsertItem returns, not to i, so they land on
            // whichever row was actually created.
            const int at = list.InsertItem(i, n);
            list.SetItemText(at, 1, "7");
            list.SetItemData(at, DWORD_PTR(1000 + i));
        }
        // Lets queued layout and show events run before the tests measure geometry or grab pixels.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // If SetUp failed at CreateEx, its ASSERT returned early but TearDown still runs. The
        // check makes that case skip the destroy.
        if (::IsWindow(parent.m_hWnd))
            parent.DestroyWindow();
    }
    QTableView* view() { return list.View(); }

    // The parent is declared before the list, so members are destroyed in reverse order and the
    // list goes first.
    NotifyParent parent;
    RecordingList list;
};

TEST_F(ListFixture, ItemsTextsAndDataRoundTrip)
{
    EXPECT_EQ(list.GetItemCount(), 50);
    EXPECT_EQ(list.GetItemText(3, 0), CString("row3"));
    EXPECT_EQ(list.GetItemText(3, 1), CString("7"));
    EXPECT_EQ(list.GetItemText(3, 5), CString());  // no such column: empty
    // An out-of-range row reads as an empty string, the same as a missing column.
    EXPECT_EQ(list.GetItemText(99, 0), CString());
    EXPECT_EQ(list.GetItemData(4), DWORD_PTR(1004));
    EXPECT_FALSE(list.SetItemText(99, 0, "x"));

    // Inserting at 0 pushes every row down by one, so "row0" moves to index 1. Deleting row 0
    // moves it back.
    EXPECT_EQ(list.InsertItem(0, "first"), 0);
    EXPECT_EQ(list.GetItemText(1, 0), CString("row0"));
    EXPECT_TRUE(list.DeleteItem(0));
    EXPECT_EQ(list.GetItemText(0, 0), CString("row0"));

    char buf[4];
    // A 4-byte buffer holds three characters plus the terminator, so "row10" comes back as "row"
    // with a length of 3.
    EXPECT_EQ(list.GetItemText(10, 0, buf, sizeof buf), 3);  // cut to the buffer
    EXPECT_STREQ(buf, "row");

    // The mask is LVCF_TEXT only, so just column 0's title changes. The check goes through the
    // header control, which shows that list columns and header items stay in step.
    LVCOLUMN col{};
    col.mask = LVCF_TEXT;
    col.pszText = const_cast<char*>("合约");
    ASSERT_TRUE(list.SetColumn(0, &col));
    HDITEM hdi{};
    char title[32];
    hdi.mask = HDI_TEXT | HDI_FORMAT;
    hdi.pszText = title;
    hdi.cchTextMax = sizeof title;
    ASSERT_NE(list.GetHeaderCtrl(), nullptr);
    ASSERT_TRUE(list.GetHeaderCtrl()->GetItem(1, &hdi));
    EXPECT_EQ(hdi.fmt & HDF_JUSTIFYMASK, HDF_RIGHT);
    // The same HDITEM and title buffer are reused; this call overwrites title with column 0's
    // text.
    ASSERT_TRUE(list.GetHeaderCtrl()->GetItem(0, &hdi));
    EXPECT_STREQ(title, "合约");

    list.DeleteAllItems();
    EXPECT_EQ(list.GetItemCount(), 0);
    // Removing every row also leaves nothing selected.
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1);
}

TEST_F(ListFixture, SelectionStatesAndPositions)
{
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1);
    // With nothing selected the first position is null, so a GetNextSelectedItem loop never runs.
    EXPECT_EQ(list.GetFirstSelectedItemPosition(), nullptr);
    // The second argument is the new state and the third is the mask of bits to change; here both
    // bits are set.
    ASSERT_TRUE(list.SetItemState(7, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED));
    EXPECT_EQ(list.GetItemState(7, LVIS_SELECTED | LVIS_FOCUSED), UINT(LVIS_SELECTED | LVIS_FOCUSED));
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 7);
    EXPECT_EQ(list.GetNextItem(7, LVNI_SELECTED), -1);
    POSITION pos = list.GetFirstSelectedItemPosition();
    EXPECT_EQ(list.GetNextSelectedItem(pos), 7);
    // Reading the last selected row moves pos to null, which ends the walk after row 7.
    EXPECT_EQ(pos, nullptr);
    EXPECT_EQ(list.GetSelectedCount(), 1u);
    // The parent heard one selection change, for row 7.
    ASSERT_FALSE(parent.events.empty());
    EXPECT_EQ(parent.events.back(), std::make_pair(UINT(LVN_ITEMCHANGED), 7));

    // The mask covers only LVIS_SELECTED, so row 7 keeps its focus while losing selection.
    list.SetItemState(7, 0, LVIS_SELECTED);
    EXPECT_EQ(list.GetSelectedCount(), 0u);
    // SetSelectionMark returns the previous mark, and there was none.
    EXPECT_EQ(list.SetSelectionMark(3), -1);
    EXPECT_EQ(list.GetSelectionMark(), 3);
    list.DeleteItem(0);
    EXPECT_EQ(list.GetSelectionMark(), 2);  // the mark follows its row
}

TEST_F(ListFixture, OwnerDrawCalledOncePerVisibleRowWithItsState)
{
    // Row 2 is selected before the record is cleared, so only draws caused by the grab below are
    // counted.
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    list.calls.clear();
    // grab() paints the viewport synchronously, which runs DrawItem once for each row it shows.
    const QImage img = view()->viewport()->grab().toImage();
    // Rounds up so a partly shown last row counts. For example, a 185 px viewport gives (185 + 19)
    // / 20 = 10 rows.
    const int visible = (view()->viewport()->height() + list.rowHeight - 1) / list.rowHeight;
    ASSERT_EQ(int(list.calls.size()), visible);
    for (size_t i = 0; i < list.calls.size(); ++i) {
        const DrawCall& c = list.calls[i];
        EXPECT_EQ(c.item, UINT(i));
        EXPECT_EQ(c.rc.top, int(i) * list.rowHeight);
        EXPECT_EQ(c.rc.Height(), list.rowHeight);
        // Each owner-draw rectangle spans both columns, 120 + 80 = 200 px, not the full 300 px
        // list width.
        EXPECT_EQ(c.rc.Width(), 200);  // both columns
        EXPECT_EQ(c.data, DWORD_PTR(1000 + i));
        EXPECT_EQ((c.state & ODS_SELECTED) != 0, i == 2) << i;
    }
    // What DrawItem painted is what the view shows.
    EXPECT_EQ(img.pixelColor(10, 5), QColor(0, 255, 0));
    // At y = 25 the pixel is in row 1 (odd, red). At y = 45 it is in row 2, which is selected and
    // so blue.
    EXPECT_EQ(img.pixelColor(10, 25), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(10, 45), QColor(0, 0, 255));

    // A taller row height, asked again through WM_WINDOWPOSCHANGED.
    list.rowHeight = 40;
    list.SendMessage(WM_WINDOWPOSCHANGED);
    list.calls.clear();
    view()->viewport()->grab();
    ASSERT_FALSE(list.calls.empty());
    // With 40 px rows, the second drawn row starts at y = 40.
    EXPECT_EQ(list.calls[1].rc.top, 40);

    // Scrolled: the first row drawn is the top row.
    list.EnsureVisible(30, FALSE);
    list.calls.clear();
    view()->viewport()->grab();
    ASSERT_FALSE(list.calls.empty());
    EXPECT_EQ(int(list.calls.front().item), list.GetTopIndex());
    EXPECT_GT(list.GetTopIndex(), 0);
}

TEST_F(ListFixture, ClicksNotifyWithRowOrMinusOne)
{
    CRect r;
    // LVIR_BOUNDS gives the whole row. The clicks below land 5 px inside its top-left corner.
    ASSERT_TRUE(list.GetItemRect(4, &r, LVIR_BOUNDS));
    parent.events.clear();
    click(view()->viewport(), QPoint(r.left + 5, r.top + 5));
    ASSERT_FALSE(parent.events.empty());
    EXPECT_EQ(parent.events.back(), std::make_pair(UINT(NM_CLICK), 4));
    // A click selects the row and moves the selection mark to it, as well as notifying the parent.
    EXPECT_EQ(list.GetSelectionMark(), 4);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 4);

    parent.events.clear();
    // x = 280 is past the 200 px of columns but still inside the 300 px list, so the click lands
    // on no row.
    click(view()->viewport(), QPoint(280, r.top + 5));  // right of the columns
    ASSERT_FALSE(parent.events.empty());
    EXPECT_EQ(parent.events.back(), std::make_pair(UINT(NM_CLICK), -1));

    UINT flags = 0;
    // HitTest agrees with the click notices: row 4 with LVHT_ONITEM inside the row, and -1 with
    // LVHT_NOWHERE beside it.
    EXPECT_EQ(list.HitTest(CPoint(r.left + 5, r.top + 5), &flags), 4);
    EXPECT_TRUE(flags & LVHT_ONITEM);
    EXPECT_EQ(list.HitTest(CPoint(280, r.top + 5), &flags), -1);
    EXPECT_EQ(flags, UINT(LVHT_NOWHERE));
}

}  // namespace

namespace {

/// A header class as skinned grids write it: fixed height through
/// HDM_LAYOUT and its own painting.
class FixedHeader : public CHeaderCtrl {
public:
    int height = 30;
    std::vector<CRect> painted;
    // Lets the default handler fill in the layout first, then forces the header to `height`. The
    // rows' area moves down by the difference; for example, a default cy of 24 moves prc->top down
    // by 6. The top must be adjusted before cy is overwritten, because the adjustment reads the
    // default cy.
    LRESULT OnLayout(WPARAM, LPARAM lParam)
    {
        const LRESULT r = CHeaderCtrl::DefWindowProc(HDM_LAYOUT, 0, lParam);
        auto* layout = reinterpret_cast<HDLAYOUT*>(lParam);
        layout->prc->top += height - layout->pwpos->cy;
        layout->pwpos->cy = height;
        return r;
    }
    // Fills the whole header yellow, then draws a 1 px blue line at each item's left edge. painted
    // is rebuilt on every paint, so it holds only the last paint's item rectangles.
    void OnPaint()
    {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, RGB(255, 255, 0));
        painted.clear();
        for (int i = 0; i < GetItemCount(); ++i) {
            CRect r;
            GetItemRect(i, &r);
            painted.push_back(r);
            dc.FillSolidRect(r.left, r.top, 1, r.Height(), RGB(0, 0, 255));
        }
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FixedHeader, CHeaderCtrl)
    ON_MESSAGE(HDM_LAYOUT, &FixedHeader::OnLayout)
    ON_WM_PAINT()
END_MESSAGE_MAP()

TEST_F(ListFixture, SubclassedHeaderKeepsItsHeightAndPaints)
{
    FixedHeader header;
    ASSERT_NE(list.GetHeaderCtrl(), nullptr);
    // Attaches this object to the list's existing header window. From then on GetHeaderCtrl
    // returns this object, and HDM_LAYOUT and WM_PAINT go to its handlers.
    ASSERT_TRUE(header.SubclassWindow(list.GetHeaderCtrl()->m_hWnd));
    EXPECT_EQ(list.GetHeaderCtrl(), &header);
    // Makes the list lay itself out again, which sends HDM_LAYOUT through OnLayout.
    list.SendMessage(WM_WINDOWPOSCHANGED);
    QApplication::processEvents();
    QWidget* hw = header.GetQWidget();
    EXPECT_EQ(hw->height(), 30);
    EXPECT_EQ(view()->viewport()->geometry().top(), hw->geometry().top() + 30);  // rows start under it
    const QImage img = hw->grab().toImage();
    ASSERT_EQ(header.painted.size(), 2u);
    // The second column spans x = 120 to 200 and takes the forced 30 px height.
    EXPECT_EQ(header.painted[1], CRect(120, 0, 200, 30));
    // x = 60 is inside column 0, away from any edge, so it shows the fill. x = 120 is column 1's
    // left edge, where the blue line is drawn.
    EXPECT_EQ(img.pixelColor(60, 15), QColor(255, 255, 0));
    EXPECT_EQ(img.pixelColor(120, 15), QColor(0, 0, 255));
    // header is a local that is destroyed at the end of the test, while the list lives on until
    // TearDown, so it is detached first.
    header.UnsubclassWindow();
}

/// A list that records the header's end-of-drag notices.
class TrackingList : public CListCtrl {
public:
    std::vector<std::pair<int, int>> tracked;   // column, width
    void OnEndTrack(NMHDR* hdr, LRESULT* result)
    {
        const auto* nm = reinterpret_cast<const NMHEADER*>(hdr);
        // The width is -1 when the notice carries no item or the item has no HDI_WIDTH.
        tracked.emplace_back(nm->iItem, nm->pitem && (nm->pitem->mask & HDI_WIDTH) ? nm->pitem->cxy : -1);
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};

// The end-track entry matches notices whose sender ID is 0.
BEGIN_MESSAGE_MAP(TrackingList, CListCtrl)
    ON_NOTIFY(HDN_ENDTRACK, 0, &TrackingList::OnEndTrack)
END_MESSAGE_MAP()

// The user dragging a column's edge in the header tells the list once, as
// the drag ends, with the new width; the program's own width changes tell
// nothing.  A header item keeps the program's value (HDI_LPARAM).
TEST_F(ListFixture, HeaderDragEndsWithOneNoticeToTheList)
{
    TrackingList tl;
    // A second list with its own ID, so NotifyParent's handlers never see its notices. It is not
    // owner-drawn.
    ASSERT_TRUE(tl.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &parent, kListId + 1));
    tl.InsertColumn(0, "名称", LVCFMT_LEFT, 120);
    tl.InsertColumn(1, "数量", LVCFMT_RIGHT, 80);
    QApplication::processEvents();
    QHeaderView* header = tl.View()->horizontalHeader();
    QWidget* port = header->viewport();
    quint64 stamp = 1000;   // each event a time of its own, as real input has
    // Each event is sent at half the header's height, with its x given in header viewport
    // coordinates.
    auto send = [&](QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPointF local(x, header->height() / 2);
        QMouseEvent ev(type, local, port->mapToGlobal(local), button, buttons, Qt::NoModifier);
        ev.setTimestamp(++stamp);
        QApplication::sendEvent(port, &ev);
    };
    // x = 119 is 1 px inside column 0's right edge at 120, so the press grabs that edge. Releasing
    // at 79 moves it by -40, giving 120 - 40 = 80.
    send(QEvent::MouseButtonPress, 119, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, 100, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, 79, Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(tl.tracked.empty());   // not while dragging
    send(QEvent::MouseButtonRelease, 79, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(tl.tracked.size(), 1u);
    EXPECT_EQ(tl.tracked[0], std::make_pair(0, 80));
    EXPECT_EQ(tl.GetColumnWidth(0), 80);

    // Widths set by the program produce no end-track notice. After this call, x = 20 lies well
    // inside column 0, so the click is on a title, not an edge.
    tl.SetColumnWidth(1, 40);
    tl.SetColumnWidth(0, 150);
    click(port, QPoint(20, header->height() / 2));   // a click on a title is no drag
    EXPECT_EQ(tl.tracked.size(), 1u);

    // Column 1, now 40 px wide, gets an HDI_LPARAM value. Inserting a column at 0 shifts it to
    // index 2, and both the value and the width go with it.
    HDITEM item{};
    item.mask = HDI_LPARAM;
    item.lParam = 0x5A;
    ASSERT_TRUE(tl.GetHeaderCtrl()->SetItem(1, &item));
    tl.InsertColumn(0, "序号", LVCFMT_LEFT, 30);   // the value moves with its column
    HDITEM got{};
    got.mask = HDI_LPARAM | HDI_WIDTH;
    ASSERT_TRUE(tl.GetHeaderCtrl()->GetItem(2, &got));
    EXPECT_EQ(got.lParam, 0x5A);
    EXPECT_EQ(got.cxy, 40);
    // tl is a local child of the fixture's parent, so it is destroyed here before it leaves scope.
    tl.DestroyWindow();
}

// A window that rewrites many cells (the quotation board) has its view told
// once a turn at most, over the cells that changed; a text set to what it
// was is no change; a change of rows tells the view first, with the rows as
// they were.
TEST_F(ListFixture, TextChangesReachTheViewOnceATurn)
{
    QAbstractItemModel* model = view()->model();
    std::vector<std::string> heard;
    // Formats an index as "row,column" so each range reads as "first-last".
    auto cell = [](const QModelIndex& i) { return std::to_string(i.row()) + "," + std::to_string(i.column()); };
    QObject::connect(model, &QAbstractItemModel::dataChanged, [&](const QModelIndex& a, const QModelIndex& b) {
        heard.push_back("changed " + cell(a) + "-" + cell(b));
    });
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved,
                     [&](const QModelIndex&, int first, int) { heard.push_back("remove " + std::to_string(first)); });

    // Nothing is told at once. After one turn of the loop the view hears a single range that
    // bounds all the changed cells: rows 3 to 12 from the column-1 writes and row 5's column 0, so
    // 3,0 to 12,1. Row 20 is left out because its text did not change.
    for (int row = 3; row <= 12; ++row)
        list.SetItemText(row, 1, CString(std::to_string(row)));
    list.SetItemText(20, 0, "row20");   // unchanged
    list.SetItemText(5, 0, "five");
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(list.GetItemText(5, 0), CString("five"));   // the list has it at once
    QApplication::processEvents();
    EXPECT_EQ(heard, (std::vector<std::string>{"changed 3,0-12,1"}));

    heard.clear();
    list.SetItemText(20, 0, "twenty");
    list.SetItemText(40, 1, "8");
    // The pending change (20,0 to 40,1) reaches the view before the removal is announced, with
    // rows numbered as they were before row 0 went.
    ASSERT_TRUE(list.DeleteItem(0));
    QApplication::processEvents();
    EXPECT_EQ(heard, (std::vector<std::string>{"changed 20,0-40,1", "remove 0"}));

    // A change right after a notice may wait for the repaint interval, but
    // it reaches the view.
    heard.clear();
    // Waits in 100 ms slices, for at most 20 s, until the delayed notice arrives.
    list.SetItemText(30, 1, "y");
    list.SetItemText(31, 0, "z");
    QElapsedTimer ceiling;
    ceiling.start();
    while (heard.empty() && ceiling.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    EXPECT_EQ(heard, (std::vector<std::string>{"changed 30,0-31,1"}));

    heard.clear();
    list.SetItemText(7, 1, "x");
    // Only the pending change is heard; clearing every row sends no rowsAboutToBeRemoved notice.
    list.DeleteAllItems();
    QApplication::processEvents();
    EXPECT_EQ(heard, (std::vector<std::string>{"changed 7,1-7,1"}));
}

}  // namespace
