// Pop-up menus: items, the chosen command sent to the owner, and the test
// double answering the menu.
#include <gtest/gtest.h>

#include "CBitmap.h"
#include "CMenu.h"
#include "TestServices.h"

namespace {

// Records the low word of each WM_COMMAND's wParam, which is the command ID, and then passes the
// message on to CWnd.
class Owner : public CWnd {
public:
    std::vector<UINT> commands;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        commands.push_back(LOWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
};

TEST(Menu, TrackSendsChosenCommandToOwner)
{
    mfc::CTestServices services;
    // Installs the test services for this scope, so menu tracking is answered by ScriptModal
    // instead of waiting for input.
    mfc::CScopedServices scope(services);
    Owner owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));

    BCMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 32771, "显示交收行情");
    menu.AppendMenu(MF_SEPARATOR);
    CBitmap pic;
    pic.SetImage(QImage(16, 16, QImage::Format_RGB32));
    menu.AppendODMenu("设置行情显示列", MF_OWNERDRAW, 32772, &pic);
    EXPECT_EQ(menu.GetMenuItemCount(), 3);
    // The separator reports an ID of 0.
    EXPECT_EQ(menu.GetMenuItemID(1), 0u);
    EXPECT_EQ(menu.GetMenuItemID(2), 32772u);
    CString text;
    menu.GetMenuString(32771, text, MF_BYCOMMAND);
    EXPECT_EQ(text, CString("显示交收行情"));
    // The return value is the item's previous state: 0 while it was enabled, and -1 for an ID that
    // isn't in the menu.
    EXPECT_EQ(menu.EnableMenuItem(32771, MF_GRAYED), 0u);
    EXPECT_EQ(menu.EnableMenuItem(99, MF_GRAYED), UINT(-1));

    // The next modal loop answers with command 32772. The menu appears to it as a modal captioned
    // "#menu" that lists its three items.
    services.ScriptModal(0, INT_PTR(32772));
    EXPECT_TRUE(menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 10, 10, &owner));
    ASSERT_EQ(owner.commands.size(), 1u);
    EXPECT_EQ(owner.commands[0], 32772u);
    ASSERT_FALSE(services.Modals().empty());
    EXPECT_EQ(services.Modals().back().caption, "#menu");
    EXPECT_EQ(services.Modals().back().texts.size(), 3u);

    services.ScriptModal(0, INT_PTR(0));  // dismissed: nothing is sent
    EXPECT_TRUE(menu.TrackPopupMenu(TPM_LEFTALIGN, 10, 10, &owner));
    EXPECT_EQ(owner.commands.size(), 1u);

    services.ScriptModal(0, INT_PTR(32771));
    // With TPM_RETURNCMD the chosen ID is returned instead of being sent, so the owner still has
    // one command.
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 10, 10, &owner), 32771);
    EXPECT_EQ(owner.commands.size(), 1u);
    owner.DestroyWindow();
}

}  // namespace
