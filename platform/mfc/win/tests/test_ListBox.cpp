// The list box and the check list box: items with their data, the selection
// the styles allow, searching, the LB_ messages, and what the parent hears
// from scripted clicks and keys.
#include "CCheckListBox.h"
#include "CListBox.h"
#include "WinTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The list box's control id, which the parent checks on each notification.
constexpr UINT kId = 1200;

// A parent window that records each WM_COMMAND notification it receives.
class Parent : public CWnd {
public:
    // One entry per WM_COMMAND: the control id from LOWORD and the notification code from HIWORD.
    std::vector<std::pair<UINT, UINT>> events;   // id, code
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        events.emplace_back(LOWORD(wParam), HIWORD(wParam));
        // lParam must be the sending control's window, the same one GetDlgItem finds by id.
        EXPECT_EQ(reinterpret_cast<HWND>(lParam), ::GetDlgItem(m_hWnd, LOWORD(wParam)));
        return TRUE;
    }
    // Drops LBN_SETFOCUS and LBN_KILLFOCUS, so tests compare only the codes their clicks and keys
    // cause.
    std::vector<UINT> Codes() const
    {
        std::vector<UINT> codes;
        for (const auto& [id, code] : events) {
            if (code != LBN_SETFOCUS && code != LBN_KILLFOCUS)
                codes.push_back(code);
        }
        return codes;
    }
};

// A shown parent with one list box of the given style.
template <class List = CListBox>
struct Fixture {
    Parent parent;
    List list;
    // The parent is created first and the list becomes its child with id kId; showing it lets
    // scripted clicks and keys reach the list.
    explicit Fixture(DWORD style)
    {
        EXPECT_TRUE(parent.CreateEx(0, "Parent", "", WS_POPUP, CRect(0, 0, 300, 300), nullptr, 0));
        EXPECT_TRUE(list.Create(style | WS_VISIBLE | WS_VSCROLL | WS_BORDER, CRect(10, 10, 210, 210), &parent, kId));
        parent.ShowWindow(SW_SHOW);
    }
    ~Fixture() { parent.DestroyWindow(); }
    void Fill(std::initializer_list<const char*> texts)
    {
        for (const char* t : texts)
            list.AddString(t);
    }
    // The centre of a row in viewport coordinates, which is the space the mouse events are sent
    // in.
    QPoint Center(int row) const
    {
        QListWidget* w = list.List();
        return w->visualItemRect(w->item(row)).center();
    }
    // Builds one mouse event and sends it straight to the viewport. The left button is held on
    // press and double-click; on release no button is held.
    void Mouse(QEvent::Type type, QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* vp = list.List()->viewport();
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(at), QPointF(vp->mapToGlobal(at)), Qt::LeftButton, buttons, mods);
        QApplication::sendEvent(vp, &e);
    }
    void Click(int row, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        Mouse(QEvent::MouseButtonPress, Center(row), mods);
        Mouse(QEvent::MouseButtonRelease, Center(row), mods);
    }
    // A double click sent as press, release, double-click, release.
    void DoubleClick(int row)
    {
        Click(row);
        Mouse(QEvent::MouseButtonDblClick, Center(row));
        Mouse(QEvent::MouseButtonRelease, Center(row));
    }
    void Key(int key)
    {
        // Space carries " " as its text so handlers that read the text see it; other keys carry
        // none.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "");
        QApplication::sendEvent(list.List(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "");
        QApplication::sendEvent(list.List(), &release);
    }
};

std::vector<CString> Texts(const CListBox& list)
{
    std::vector<CString> out;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString s;
        list.GetText(i, s);
        out.push_back(s);
    }
    return out;
}

TEST(ListBox, ItemsKeepTheirTextAndDataThroughInsertAndDelete)
{
    Fixture<> f(LBS_NOTIFY);
    CListBox& lb = f.list;
    EXPECT_EQ(lb.GetCount(), 0);
    // AddString returns the new index. InsertString at -1 appends, and at an index past the end it
    // returns LB_ERR.
    EXPECT_EQ(lb.AddString("黄金"), 0);
    EXPECT_EQ(lb.AddString("b"), 1);
    EXPECT_EQ(lb.InsertString(0, "first"), 0);
    EXPECT_EQ(lb.InsertString(-1, "last"), 3);
    EXPECT_EQ(lb.InsertString(9, "x"), LB_ERR);
    for (int i = 0; i < lb.GetCount(); ++i)
        EXPECT_EQ(lb.SetItemData(i, 100 + i), LB_OKAY);
    EXPECT_EQ(Texts(lb), (std::vector<CString>{"first", "黄金", "b", "last"}));

    char buf[16] = {};
    // GetText returns a length in bytes: two Chinese characters take 4 bytes in GBK, so GetTextLen
    // is also 4.
    EXPECT_EQ(lb.GetText(1, buf), 4);   // GBK bytes
    EXPECT_STREQ(buf, "黄金");
    EXPECT_EQ(lb.GetTextLen(1), 4);

    // DeleteString returns the remaining count. Data stays with its item, so after deleting index
    // 1 the items hold 100, 102 and 103.
    EXPECT_EQ(lb.DeleteString(1), 3);
    EXPECT_EQ(Texts(lb), (std::vector<CString>{"first", "b", "last"}));
    EXPECT_EQ(lb.GetItemData(0), 100u);
    EXPECT_EQ(lb.GetItemData(1), 102u);
    EXPECT_EQ(lb.GetItemData(2), 103u);
    // A new item starts with data 0 and moves the later items down one place.
    lb.InsertString(1, "new");
    EXPECT_EQ(lb.GetItemData(1), 0u);
    EXPECT_EQ(lb.GetItemData(2), 102u);

    // Bad indexes.
    EXPECT_EQ(lb.DeleteString(9), LB_ERR);
    EXPECT_EQ(lb.GetText(-1, buf), LB_ERR);
    EXPECT_EQ(lb.GetTextLen(4), LB_ERR);
    EXPECT_EQ(lb.SetItemData(4, 1), LB_ERR);
    EXPECT_EQ(lb.GetItemData(4), static_cast<DWORD_PTR>(LB_ERR));
    // GetText into a CString at a bad index empties it.
    CString none = "unchanged";
    lb.GetText(7, none);
    EXPECT_EQ(none, "");

    int value = 5;
    lb.SetItemDataPtr(0, &value);
    EXPECT_EQ(lb.GetItemDataPtr(0), &value);
    lb.ResetContent();
    EXPECT_EQ(lb.GetCount(), 0);
    // None of the program's calls above notifies the parent.
    EXPECT_TRUE(f.parent.events.empty());
}

TEST(ListBox, SortedListAddsInOrderButInsertKeepsThePlace)
{
    // With LBS_SORT, AddString places "banana" by order and returns its place, 1. InsertString
    // ignores sorting and puts "zucchini" at 0.
    Fixture<> f(LBS_SORT);
    f.Fill({"pear", "apple", "fig"});
    EXPECT_EQ(Texts(f.list), (std::vector<CString>{"apple", "fig", "pear"}));
    EXPECT_EQ(f.list.AddString("banana"), 1);
    EXPECT_EQ(f.list.InsertString(0, "zucchini"), 0);
    EXPECT_EQ(f.list.GetCount(), 5);
    CString first;
    f.list.GetText(0, first);
    EXPECT_EQ(first, "zucchini");
}

TEST(ListBox, SingleSelectionByProgramIsSilentAndByClickNotifies)
{
    Fixture<> f(LBS_NOTIFY);
    f.Fill({"a", "b", "c"});
    CListBox& lb = f.list;
    // With nothing selected GetCurSel gives LB_ERR. SetCurSel(-1) clears the selection and also
    // returns LB_ERR, as does an index past the end.
    EXPECT_EQ(lb.GetCurSel(), LB_ERR);
    EXPECT_EQ(lb.SetCurSel(2), 2);
    EXPECT_EQ(lb.GetCurSel(), 2);
    EXPECT_EQ(lb.GetSel(2), 1);
    EXPECT_EQ(lb.GetSel(0), 0);
    EXPECT_EQ(lb.SetCurSel(-1), LB_ERR);
    EXPECT_EQ(lb.GetCurSel(), LB_ERR);
    EXPECT_EQ(lb.SetCurSel(7), LB_ERR);
    EXPECT_EQ(lb.SetSel(0, TRUE), LB_ERR);     // for multiple-selection lists only
    EXPECT_EQ(lb.GetSelCount(), LB_ERR);
    EXPECT_TRUE(f.parent.Codes().empty());

    // One click selects row 1 and sends a single LBN_SELCHANGE carrying the list's id.
    f.Click(1);
    EXPECT_EQ(lb.GetCurSel(), 1);
    EXPECT_EQ(f.parent.Codes(), std::vector<UINT>{LBN_SELCHANGE});
    ASSERT_FALSE(f.parent.events.empty());
    EXPECT_EQ(f.parent.events.back().first, kId);

    f.parent.events.clear();
    f.DoubleClick(0);
    EXPECT_EQ(lb.GetCurSel(), 0);
    // The double click's first click changes the selection, giving LBN_SELCHANGE, followed by
    // LBN_DBLCLK.
    EXPECT_EQ(f.parent.Codes(), (std::vector<UINT>{LBN_SELCHANGE, LBN_DBLCLK}));

    f.parent.events.clear();
    // The Down key moves the selection from 0 to 1 and notifies.
    f.Key(Qt::Key_Down);
    EXPECT_EQ(lb.GetCurSel(), 1);
    EXPECT_EQ(f.parent.Codes(), std::vector<UINT>{LBN_SELCHANGE});
}

TEST(ListBox, WithoutNotifyStyleTheParentHearsNothing)
{
    Fixture<> f(0);
    f.Fill({"a", "b"});
    f.DoubleClick(1);
    EXPECT_EQ(f.list.GetCurSel(), 1);
    EXPECT_TRUE(f.parent.Codes().empty());
}

TEST(ListBox, MultipleSelectionTogglesAndReportsItsItems)
{
    Fixture<> f(LBS_NOTIFY | LBS_MULTIPLESEL);
    f.Fill({"a", "b", "c", "d"});
    CListBox& lb = f.list;
    // Each plain click toggles its row: 1 and 3 go on, then 1 goes off, leaving 3. The focus stays
    // on row 1, which GetCurSel reports. Three clicks send three LBN_SELCHANGE codes.
    f.Click(1);
    f.Click(3);
    EXPECT_EQ(lb.GetSelCount(), 2);
    f.Click(1);
    EXPECT_EQ(lb.GetSelCount(), 1);
    EXPECT_EQ(lb.GetSel(3), 1);
    EXPECT_EQ(lb.GetCurSel(), 1);            // the item with the focus
    EXPECT_EQ(lb.SetCurSel(0), LB_ERR);      // for single-selection lists only
    EXPECT_EQ(f.parent.Codes(), (std::vector<UINT>{LBN_SELCHANGE, LBN_SELCHANGE, LBN_SELCHANGE}));

    f.parent.events.clear();
    // SetSel with index -1 applies to every item; then item 2 is turned off, leaving 0, 1 and 3.
    // GetSelItems writes at most the given count and returns how many it wrote.
    EXPECT_EQ(lb.SetSel(-1, TRUE), LB_OKAY);
    EXPECT_EQ(lb.GetSelCount(), 4);
    EXPECT_EQ(lb.SetSel(2, FALSE), LB_OKAY);
    int items[8] = {};
    EXPECT_EQ(lb.GetSelItems(8, items), 3);
    EXPECT_EQ(std::vector<int>(items, items + 3), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(lb.GetSelItems(2, items), 2);
    EXPECT_EQ(lb.SetSel(9, TRUE), LB_ERR);
    EXPECT_TRUE(f.parent.Codes().empty());
}

TEST(ListBox, ExtendedSelectionExtendsOnlyWithModifiers)
{
    Fixture<> f(LBS_NOTIFY | LBS_EXTENDEDSEL);
    f.Fill({"a", "b", "c", "d"});
    // A click on 0 and a Shift-click on 2 select 0..2, and a Ctrl-click adds 3. A plain click then
    // leaves only row 1.
    f.Click(0);
    f.Click(2, Qt::ShiftModifier);
    EXPECT_EQ(f.list.GetSelCount(), 3);
    f.Click(3, Qt::ControlModifier);
    EXPECT_EQ(f.list.GetSelCount(), 4);
    f.Click(1);
    EXPECT_EQ(f.list.GetSelCount(), 1);
    EXPECT_EQ(f.list.GetSel(1), 1);
}

TEST(ListBox, NoSelectStyleSelectsNothing)
{
    Fixture<> f(LBS_NOTIFY | LBS_NOSEL);
    f.Fill({"a", "b"});
    f.Click(1);
    EXPECT_EQ(f.list.GetCurSel(), LB_ERR);
}

TEST(ListBox, FindsByPrefixOrWholeTextGoingRound)
{
    Fixture<> f(LBS_NOTIFY);
    // Searches ignore case, start after start and wrap past the end; FindString matches a prefix
    // and FindStringExact the whole text. After 0, the prefix "gold" next matches 2 ("gold bar").
    // After 4, the search wraps to 0. An exact search after 0 skips to 4. A start of 99 searches
    // from the top and finds "silver".
    f.Fill({"Gold", "silver", "gold bar", "黄金", "GOLD"});
    const struct {
        bool exact;
        int start;
        const char* text;
        int want;
    } cases[] = {
        {false, -1, "gold", 0},       {false, 0, "gold", 2},   {false, 2, "GOLD", 4},
        {false, 4, "gold", 0},        {false, -1, "黄", 3},     {false, -1, "copper", LB_ERR},
        {true, -1, "gold", 0},        {true, 0, "gold", 4},    {true, 4, "GOLD", 0},
        {true, -1, "gold b", LB_ERR}, {false, 99, "s", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " after " + std::to_string(c.start));
        EXPECT_EQ(c.exact ? f.list.FindStringExact(c.start, c.text) : f.list.FindString(c.start, c.text), c.want);
    }
    // SelectString selects the item it finds. A failed search leaves the selection at 2, and
    // neither call notifies.
    EXPECT_EQ(f.list.SelectString(0, "gold"), 2);
    EXPECT_EQ(f.list.GetCurSel(), 2);
    EXPECT_EQ(f.list.SelectString(-1, "copper"), LB_ERR);
    EXPECT_EQ(f.list.GetCurSel(), 2);
    EXPECT_TRUE(f.parent.Codes().empty());

    Fixture<> empty(LBS_NOTIFY);
    // An empty list gives LB_ERR even for an empty prefix.
    EXPECT_EQ(empty.list.FindString(-1, ""), LB_ERR);
}

TEST(ListBox, MessagesReachTheSameCalls)
{
    // Each LB_ message sent by id must give what the matching CListBox call gives. LB_INSERTSTRING
    // at 0 puts "zero" first, so index 0 has length 4. LB_SETSEL takes the flag in wParam and the
    // index in lParam.
    Fixture<> f(LBS_NOTIFY | LBS_MULTIPLESEL);
    CWnd& p = f.parent;
    EXPECT_EQ(p.SendDlgItemMessage(kId, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("one")), 0);
    EXPECT_EQ(p.SendDlgItemMessage(kId, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("zero")), 0);
    EXPECT_EQ(p.SendDlgItemMessage(kId, LB_GETCOUNT), 2);
    EXPECT_EQ(p.SendDlgItemMessage(kId, LB_SETITEMDATA, 1, 42), LB_OKAY);
    EXPECT_EQ(p.SendDlgItemMessage(kId, LB_GETITEMDATA, 1), 42);
    char buf[8] = {};
    EXPECT_EQ(p.SendDlgItemMessage(kId, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(buf)), 3);
    EXPECT_STREQ(buf, "one");
    EXPECT_EQ(p.SendDlgItemMessage(kId, LB_GETTEXTLEN, 0), 4);
    EXPECT_EQ(p.SendDlgItemMessage(kId, LB_SETSEL, TRUE, 1), LB_OKAY);
    EXPECT_EQ(p.SendDlgItemMessage(kId, LB_GETSEL, 1), 1);
    EXPECT_EQ(p.SendDlgItemMessage(kId, LB_GETSELCOUNT), 1);
    EXPECT_EQ(p.SendDlgItemMessage(kId, LB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>("ONE")), 1);
    EXPECT_EQ(p.SendDlgItemMessage(kId, LB_DELETESTRING, 0), 1);
    EXPECT_EQ(p.SendDlgItemMessage(kId, LB_RESETCONTENT), LB_OKAY);
    EXPECT_EQ(f.list.GetCount(), 0);
}

// ---- check list box ----------------------------------------------------------

struct Entry {
    // A snapshot of one check-list item, so whole lists can be compared in one expression.
    CString text;
    DWORD_PTR data;
    int check;
    bool operator==(const Entry& o) const { return text == o.text && data == o.data && check == o.check; }
};

std::vector<Entry> Entries(const CCheckListBox& list)
{
    std::vector<Entry> out;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString s;
        list.GetText(i, s);
        out.push_back({s, list.GetItemData(i), list.GetCheck(i)});
    }
    return out;
}

// Moves the selected entry one place as a settings dialog does: take it
// out and put it back with its text, data and check mark.
void MoveSelected(CCheckListBox& list, int by)
{
    // Does nothing without a selection or when the target falls outside 0..count-1. Text, data and
    // check are read before DeleteString, which discards them. After the delete, to is the correct
    // insert index in both directions.
    const int from = list.GetCurSel();
    const int to = from + by;
    if (from < 0 || to < 0 || to >= list.GetCount())
        return;
    CString text;
    list.GetText(from, text);
    const DWORD_PTR data = list.GetItemData(from);
    const int check = list.GetCheck(from);
    list.DeleteString(static_cast<UINT>(from));
    list.InsertString(to, text);
    list.SetItemData(to, data);
    list.SetCheck(to, check);
    list.SetCurSel(to);
}

TEST(CheckListBox, MarksFollowTheirItemsThroughInsertDeleteAndMoves)
{
    // An owner-drawn list with fixed-height rows that keeps its strings.
    Fixture<CCheckListBox> f(LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS);
    CCheckListBox& lb = f.list;
    f.Fill({"代码", "名称", "最新", "涨跌"});
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lb.GetCheck(i), BST_UNCHECKED);
        lb.SetItemData(i, static_cast<DWORD_PTR>(i + 4));
    }
    lb.SetCheck(1, BST_CHECKED);
    lb.SetCheck(3, BST_INDETERMINATE);
    EXPECT_EQ(lb.GetCheck(1), BST_CHECKED);
    EXPECT_EQ(lb.GetCheck(3), BST_INDETERMINATE);
    // Reading an index out of range gives unchecked, and setting one is ignored.
    EXPECT_EQ(lb.GetCheck(9), BST_UNCHECKED);
    lb.SetCheck(9, BST_CHECKED);   // ignored

    // The new item starts unchecked, and the mark on old index 1 moves with its item to 2.
    lb.InsertString(0, "new");
    EXPECT_EQ(lb.GetCheck(0), BST_UNCHECKED);
    EXPECT_EQ(lb.GetCheck(2), BST_CHECKED);
    lb.DeleteString(0);
    lb.DeleteString(0);
    // Checks compare as ints: 1 is checked, 0 unchecked and 2 indeterminate.
    EXPECT_EQ(Entries(lb), (std::vector<Entry>{{"名称", 5, 1}, {"最新", 6, 0}, {"涨跌", 7, 2}}));

    lb.SetCurSel(0);
    // 0 moves to 1 and swaps the first two items. Then 1 moves to 2, after which the item is last
    // and does not move. Two moves up restore the first order.
    MoveSelected(lb, +1);
    EXPECT_EQ(Entries(lb), (std::vector<Entry>{{"最新", 6, 0}, {"名称", 5, 1}, {"涨跌", 7, 2}}));
    MoveSelected(lb, +1);
    MoveSelected(lb, +1);   // already last: nothing
    EXPECT_EQ(Entries(lb), (std::vector<Entry>{{"最新", 6, 0}, {"涨跌", 7, 2}, {"名称", 5, 1}}));
    EXPECT_EQ(lb.GetCurSel(), 2);
    MoveSelected(lb, -1);
    MoveSelected(lb, -1);
    EXPECT_EQ(Entries(lb), (std::vector<Entry>{{"名称", 5, 1}, {"最新", 6, 0}, {"涨跌", 7, 2}}));
    EXPECT_TRUE(f.parent.Codes().empty());   // the program's changes are silent
}

TEST(CheckListBox, ClickOnTheBoxOrSpaceTogglesAndNotifies)
{
    Fixture<CCheckListBox> f(LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS);
    f.Fill({"a", "b", "c"});
    QListWidget* w = f.list.List();
    // Asks the style where it draws row 1's check indicator, so the click lands on the box and not
    // on the text.
    QStyleOptionViewItem opt;
    opt.initFrom(w->viewport());
    opt.rect = w->visualItemRect(w->item(1));
    opt.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QPoint box = w->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, w).center();
    f.Mouse(QEvent::MouseButtonPress, box);
    f.Mouse(QEvent::MouseButtonRelease, box);
    EXPECT_EQ(f.list.GetCheck(1), BST_CHECKED);
    EXPECT_EQ(f.list.GetCheck(0), BST_UNCHECKED);
    std::vector<UINT> codes = f.parent.Codes();
    // Only CLBN_CHKCHANGE is counted, because the click may also change the selection.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), UINT(CLBN_CHKCHANGE)), 1);

    f.parent.events.clear();
    // SetCurSel itself is silent. Each Space then toggles the current item's check and notifies
    // once.
    f.list.SetCurSel(2);
    f.Key(Qt::Key_Space);
    EXPECT_EQ(f.list.GetCheck(2), BST_CHECKED);
    f.Key(Qt::Key_Space);
    EXPECT_EQ(f.list.GetCheck(2), BST_UNCHECKED);
    EXPECT_EQ(f.parent.Codes(), (std::vector<UINT>{CLBN_CHKCHANGE, CLBN_CHKCHANGE}));
}

} // namespace
