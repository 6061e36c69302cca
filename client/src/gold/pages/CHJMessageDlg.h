// CHJMessageDlg - the sliding notice pop-up of the gold business page
// (template 173 "黄金交易公告"): one line of news (label 1043) and "查看"
// (button 1168), over the picture "右下角弹出对话框背景.bmp".
//
// Use: new, CreateModeless(page), SetMessage or SetRiskMessage, SetOwner
// (page, id) where the page keeps it in its pop-up map, ShowSlide.  The
// window deletes itself after it is destroyed and then tells its owner
// (CHJMainDlg::OnPopupEnded) when the owner's window still exists, so the
// owner's map never holds an ended pop-up.
//
// Kinds: "Bourse" (exchange bulletin, key seq_no, title "交易所公告"),
// "Member" (member bulletin, key bulletin_id), "RJDAffirm" (unconfirmed
// daily statements, key "0"), all titled "系统公告"; "Risk" (SetRiskMessage:
// title "风险通知", text notify_title, the whole record kept).
//
// Placement: a lone pop-up slides in at the corner beside the taskbar.  Our
// own generalisation for several: each new pop-up takes the lowest band of
// the work area (the screen less the taskbar) that no pop-up on screen
// holds, stacking upward from the bottom corner (downward from the top one
// with the taskbar at the top), so each is wholly on screen and none covers
// another.  When no band is left, the oldest pop-up goes, closed as at the
// end of its own course (its owner is told), and its band is taken.
//
// Slide (timers on the services clock; geometry in PopupSlide): state 0 not
// shown, 1 sliding in (timer 1, 2 pixels a step), 2 staying (timer 2, 3000
// ms), 3 sliding out (timer 3), 4 shown until closed (taskbar at the
// bottom), -1 closing (the close message is posted once the pop-up is back
// at its hidden place).  The pop-up is a tool window shown without
// activation; moves never activate it nor change its z-order, so the
// keyboard focus stays where the user types.  While it is hidden (the
// screen lock) its course waits, and one that comes while the screen is
// locked starts when it shows.  Closing (close box, close message) stops
// every timer and destroys the window.
//
// "查看" (OnView) stops the slide timers while it runs, so the pop-up is
// neither moved nor closed under a modal detail window; a close that
// arrives meanwhile is carried out after it, and a window destroyed
// meanwhile (its page went) leaves its object alive until "查看" returns.  By kind: "RJDAffirm" posts
// WM_HJ_GOTO_DAILY_STATEMENT to the owner; "Bourse" sends "8030" and shows
// CHJBulletinDlg (no answer: "连接服务器失败！" and the pop-up resumes its
// course); "Member" sends "8031" and shows CHJHYGGCHXXXDlg (no answer:
// nothing shown); "Risk" shows CHJRiskNotifyDlg.  Refusals show the
// answer's rsp_msg.  Afterwards the pop-up slides out and closes.
//
// Threading: user-interface thread only.
#pragma once

#include "CButtonST.h"
#include "CGuiLabelMul.h"
#include "CPopupBaseDlg.h"
#include "GoldBroadcastRecords.h"
#include "PopupSlide.h"

#include <vector>

class CHJMainDlg;
class CTranHandler;

class CHJMessageDlg : public CPopupBaseDlg {
public:
    enum { IDD = 173, IDC_TEXT = 1043, IDC_VIEW = 1168 };
    enum : UINT_PTR { kTimerIn = 1, kTimerStay = 2, kTimerOut = 3 };
    static constexpr int kStayMs = 3000;

    CHJMessageDlg();
    ~CHJMessageDlg() override;

    void SetMessage(const CString& kind, const CString& key, const CString& text);
    void SetRiskMessage(const CString& kind, const tagTRiskNotity& record);
    void SetOwner(CHJMainDlg* owner, int id);
    void ShowSlide();
    // The gold handler the detail requests go through (default the program's).
    void SetHandler(CTranHandler* handler) { m_pHandler = handler; }

    int GetState() const { return m_nState; }
    int GetId() const { return m_nId; }
    const CString& GetKind() const { return m_strKind; }
    const CString& GetKey() const { return m_strKey; }
    const CString& GetText() const { return m_strText; }
    const tagTRiskNotity& GetRiskRecord() const { return m_risk; }
    const PopupSlidePlan& GetPlan() const { return m_plan; }
    POINT GetPosition() const { return m_pos; }
    // The band of the work area the pop-up holds (see PopupSlide.h).
    int GetOffset() const { return m_nOffset; }
    // The pop-ups on screen, oldest first.
    static const std::vector<CHJMessageDlg*>& Shown();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;

protected:
    void PostNcDestroy() override;
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnClose();
    afx_msg void OnMove(int x, int y);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnView();
    DECLARE_MESSAGE_MAP()

private:
    int TakeBand(int extent);
    void RestackWhenFramed();
    static void Restack();
    void MoveToPosition();
    void StopTimers();
    void StartSlideOut();
    void Resume();
    void RunView();

    CGuiLabelMul m_lblText;
    CButtonST m_btnView;
    CString m_strText;
    CString m_strKind;
    CString m_strKey;
    tagTRiskNotity m_risk;
    CHJMainDlg* m_pOwner = nullptr;
    HWND m_hOwner = nullptr;
    int m_nId = 0;
    CTranHandler* m_pHandler = nullptr;

    PopupSlidePlan m_plan;
    POINT m_pos{0, 0};
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nOffset = 0;
    int m_nState = 0;
    bool m_bKeepShown = true;
    bool m_bInView = false;
    bool m_bCloseAfterView = false;
    bool m_bDeleteAfterView = false;
    bool m_bStarted = false;   // ShowSlide ran
    bool m_bPaused = false;    // hidden: the course waits until it shows
};
