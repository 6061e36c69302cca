// GoldRiskPages - makes the gold business page's risk and delivery pages for
// their tree items: 4 delivery application (CHJTHSHQDlg, template 146),
// 5 close-out trial calculation (CHJYQPCSHSDlg, 147), 41 daily statement
// (CHJRJDCHXDlg, 162), 42 monthly statement (CHJYJDCHXDlg, 163) and 43
// forced-liquidation orders (CHJQPDCHXDlg, 164), each created on its
// template as a child of parent and sending on handler.  Any other item, or
// a page whose window cannot be made, gives null.
//
// Threading: user-interface thread only.
#pragma once

class CDialog;
class CTranHandler;
class CWnd;

CDialog* CreateGoldRiskPage(int itemNo, CWnd* parent, CTranHandler* handler);
