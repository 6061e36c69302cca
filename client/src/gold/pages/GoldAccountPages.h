// GoldAccountPages - the gold business page's pages of the margin account
// and the passwords, by navigation item:
//   3   margin transfer (CHJBZHJZHZHDlg, template 145)
//   11  customer information, an empty page (CHJKHXXCHXDlg, template 149)
//   12  login-password change (CHJDLMMXGDlg, template 172)
//   13  fund-password change (CHJZJMMXGDlg, template 172)
//   36  history of deposits and withdrawals (CHJLSCHRJLSHCHXDlg, 221)
// CreateAccountPage(item, parent) makes the page's window as a child of
// parent and returns it (it deletes itself when its window is destroyed);
// nullptr for another item.
// Threading: user-interface thread only.
#pragma once

class CDialog;
class CWnd;

CDialog* CreateAccountPage(int itemNo, CWnd* parent);
