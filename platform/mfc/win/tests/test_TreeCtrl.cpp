// The navigation tree: items, handles, image list and its selection and
// expansion notifications.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidget>

#include <vector>

#include "CImageList.h"
#include "CTreeCtrl.h"

namespace {

// Shared by Create and every ON_NOTIFY entry in TreeParent's map.
constexpr UINT kTreeId = 1460;

struct Note {
    UINT code;
    UINT action;
    HTREEITEM oldItem;
    HTREEITEM newItem;
    LPARAM newData;
};

class TreeParent : public CWnd {
public:
    std::vector<Note> notes;
    // One handler for selection and expansion notices; code and action tell them apart.
    // itemNew.lParam carries the item data.
    void OnTree(NMHDR* hdr, LRESULT* result)
    {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(hdr);
        notes.push_back({hdr->code, nm->action, nm->itemOld.hItem, nm->itemNew.hItem, nm->itemNew.lParam});
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TreeParent, CWnd)
    ON_NOTIFY(TVN_SELCHANGED, kTreeId, &TreeParent::OnTree)
    ON_NOTIFY(TVN_ITEMEXPANDING, kTreeId, &TreeParent::OnTree)
    ON_NOTIFY(TVN_ITEMEXPANDED, kTreeId, &TreeParent::OnTree)
END_MESSAGE_MAP()

class TreeFixture : public ::testing::Test {
protected:
    // Builds a folder holding two leaves, plus a second root item. Each item uses image 0 normally
    // and image 1 when selected, and has its own item data (10, 11, 12, 20). The notes are cleared
    // at the end, so notices caused while building are not counted.
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "tree", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 300), nullptr, 0));
        ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                                CRect(0, 0, 200, 300), &parent, kTreeId));
        folder = tree.InsertItem("查询", 0, 1);
        tree.SetItemData(folder, 10);
        leafA = tree.InsertItem("当日委托", 0, 1, folder);
        tree.SetItemData(leafA, 11);
        leafB = tree.InsertItem("当日成交", 0, 1, folder);
        tree.SetItemData(leafB, 12);
        other = tree.InsertItem("风险", 0, 1);
        tree.SetItemData(other, 20);
        parent.notes.clear();
    }
    void TearDown() override
    {
        if (::IsWindow(parent.m_hWnd))
            parent.DestroyWindow();
    }

    /// Depth-first search for an item by its data, as the business pages do.
    HTREEITEM find(HTREEITEM start, DWORD_PTR data)
    {
        for (HTREEITEM h = start; h; h = tree.GetNextSiblingItem(h)) {
            if (tree.GetItemData(h) == data)
                return h;
            if (HTREEITEM c = find(tree.GetChildItem(h), data))
                return c;
        }
        return nullptr;
    }

    TreeParent parent;
    CTreeCtrl tree;
    HTREEITEM folder{}, leafA{}, leafB{}, other{};
};

TEST_F(TreeFixture, ItemsAndNavigation)
{
    EXPECT_EQ(tree.GetCount(), 4u);
    EXPECT_EQ(tree.GetRootItem(), folder);
    EXPECT_EQ(tree.GetChildItem(folder), leafA);
    EXPECT_EQ(tree.GetNextSiblingItem(leafA), leafB);
    EXPECT_EQ(tree.GetNextSiblingItem(leafB), nullptr);
    EXPECT_EQ(tree.GetParentItem(leafB), folder);
    // TVGN_NEXT moves to the next sibling, so from folder it reaches the other root item.
    EXPECT_EQ(tree.GetNextItem(folder, TVGN_NEXT), other);
    EXPECT_TRUE(tree.ItemHasChildren(folder));
    EXPECT_FALSE(tree.ItemHasChildren(leafA));
    EXPECT_EQ(tree.GetItemText(leafB), CString("当日成交"));
    EXPECT_EQ(find(tree.GetRootItem(), 12), leafB);
    EXPECT_EQ(find(tree.GetRootItem(), 99), nullptr);
    int image = -1, selected = -1;
    ASSERT_TRUE(tree.GetItemImage(leafA, image, selected));
    EXPECT_EQ(image, 0);
    EXPECT_EQ(selected, 1);

    // TVI_FIRST puts the new item ahead of folder's existing children.
    HTREEITEM first = tree.InsertItem("首项", folder, TVI_FIRST);
    EXPECT_EQ(tree.GetChildItem(folder), first);

    // A deleted item's handle is refused, its children's too.
    ASSERT_TRUE(tree.DeleteItem(folder));
    EXPECT_EQ(tree.GetItemText(leafA), CString());
    EXPECT_FALSE(tree.SelectItem(leafA));
    EXPECT_FALSE(tree.SetItemData(leafB, 1));
    EXPECT_EQ(tree.GetRootItem(), other);
    EXPECT_TRUE(parent.notes.empty());
}

TEST_F(TreeFixture, ProgramSelectionNotifiesOnceAndNotForSelectedItem)
{
    // A selection made by the program gives one TVN_SELCHANGED with action TVC_UNKNOWN. Its old
    // item is null because nothing was selected before.
    ASSERT_TRUE(tree.SelectItem(leafA));
    ASSERT_EQ(parent.notes.size(), 1u);
    EXPECT_EQ(parent.notes[0].code, UINT(TVN_SELCHANGED));
    EXPECT_EQ(parent.notes[0].action, UINT(TVC_UNKNOWN));
    EXPECT_EQ(parent.notes[0].oldItem, nullptr);
    EXPECT_EQ(parent.notes[0].newItem, leafA);
    EXPECT_EQ(parent.notes[0].newData, 11);
    EXPECT_EQ(tree.GetSelectedItem(), leafA);

    EXPECT_TRUE(tree.SelectItem(leafA));  // already selected
    EXPECT_EQ(parent.notes.size(), 1u);

    ASSERT_TRUE(tree.Select(leafB, TVGN_CARET));
    ASSERT_EQ(parent.notes.size(), 2u);
    EXPECT_EQ(parent.notes[1].oldItem, leafA);
    EXPECT_EQ(parent.notes[1].newItem, leafB);
    EXPECT_EQ(tree.GetItemState(leafB, TVIS_SELECTED), UINT(TVIS_SELECTED));
    // Selecting leafB expanded its parent so the selection could be shown.
    EXPECT_EQ(tree.GetItemState(folder, TVIS_EXPANDED), UINT(TVIS_EXPANDED));  // shown to select
}

TEST_F(TreeFixture, UserExpandNotifiesBeforeAndAfterProgramExpandDoesNot)
{
    // Expand called by the program sends no notices. Only the widget's own expand and collapse,
    // below, notify.
    ASSERT_TRUE(tree.Expand(folder, TVE_EXPAND));
    EXPECT_TRUE(parent.notes.empty());
    EXPECT_EQ(tree.GetItemState(folder, TVIS_EXPANDED), UINT(TVIS_EXPANDED));
    ASSERT_TRUE(tree.Expand(folder, TVE_COLLAPSE));

    // The handle is cast to the widget's item so the expansion goes through the widget itself.
    tree.Tree()->expandItem(reinterpret_cast<QTreeWidgetItem*>(folder));  // as a click on the button does
    ASSERT_EQ(parent.notes.size(), 2u);
    EXPECT_EQ(parent.notes[0].code, UINT(TVN_ITEMEXPANDING));
    EXPECT_EQ(parent.notes[1].code, UINT(TVN_ITEMEXPANDED));
    EXPECT_EQ(parent.notes[1].action, UINT(TVE_EXPAND));
    EXPECT_EQ(parent.notes[1].newItem, folder);
    tree.Tree()->collapseItem(reinterpret_cast<QTreeWidgetItem*>(folder));
    EXPECT_EQ(parent.notes.back().action, UINT(TVE_COLLAPSE));
    // folder is collapsed, so the toggle expands it. The count stays at the 4 notices from the two
    // widget actions.
    EXPECT_TRUE(tree.Expand(folder, TVE_TOGGLE));
    EXPECT_EQ(parent.notes.size(), 4u);
    EXPECT_EQ(tree.GetItemState(folder, TVIS_EXPANDED), UINT(TVIS_EXPANDED));
}

TEST_F(TreeFixture, ImageListSplitsStripAndShowsSelectedImage)
{
    CBitmap strip;
    // A 32 × 16 strip with a magenta background: an 8 × 8 blue square in its left half and a red
    // one in its right half.
    QImage img(32, 16, QImage::Format_RGB32);
    img.fill(qRgb(255, 0, 255));
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x) {
            img.setPixel(x, y, qRgb(0, 0, 200));
            img.setPixel(x + 16, y, qRgb(200, 0, 0));
        }
    strip.SetImage(img);
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 2));
    // Add cuts the strip into two 16 × 16 images, returns the index of the first one, and turns
    // the mask colour transparent.
    EXPECT_EQ(images.Add(&strip, RGB(255, 0, 255)), 0);
    EXPECT_EQ(images.GetImageCount(), 2);
    EXPECT_EQ(qAlpha(images.image(0).pixel(0, 0)), 0);  // the mask colour is transparent
    EXPECT_EQ(images.image(1).pixelColor(5, 5), QColor(200, 0, 0));

    tree.SetImageList(&images, TVSIL_NORMAL);
    tree.SelectItem(leafA);
    auto* item = reinterpret_cast<QTreeWidgetItem*>(leafA);
    const QImage shown = item->icon(0).pixmap(16, 16).toImage();
    // While leafA is selected it shows image 1 (red). Once leafB is selected, it goes back to
    // image 0 (blue).
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(200, 0, 0));  // selected image 1
    tree.SelectItem(leafB);
    EXPECT_EQ(item->icon(0).pixmap(16, 16).toImage().pixelColor(5, 5), QColor(0, 0, 200));
}

}  // namespace
