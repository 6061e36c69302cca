// CGLFXPGDlg - the risk questionnaire (template 201, "风险评估"): ten
// questions of radio buttons (ManageForms::kQuestionGroups), sent as ten
// answer letters joined by commas with request D006.
//
// Submit 1029: every question answered (else "请回答完所有的问题"), the
// question "确定提交？", then D006 on the management handler (no trading
// password).  Not sent: "D006 : 连接服务器失败！"; refused: the server's
// message; either way the choices stay.  Accepted: the session's risk
// level becomes the answer's level character, and the page posts 0x429 to
// its parent (the management page), which replaces it by the result page
// once this handler has returned.
//
// Header labels: 1272 "客户姓名：" + name, 1273 "客户证件号：" + document
// number, 1274 "评估日期：" + today (YYYY-MM-DD).  The band 1411 shows
// "TradeBK.bmp" and is the page's only band (it paints nothing itself);
// statics 1070, 1542, 1543 stay hidden.  The band takes the page's width
// less 20 at any size, so its picture is drawn as a band over the whole
// static (CGuiStatic::SetBandPicture) rather than tiled: on a page wider
// than the picture a tile would start a second frame at its right.
//
// Scrolling: range 0 to 55, one position; WM_VSCROLL and the wheel move the
// position as ManageForms::NextScrollPos / WheelScrollPos say and the content
// by ManageForms::ScrollDelta of the client height.  A mouse move gives the
// page the focus so that the wheel reaches it.
//
// Threading: user-interface thread only.
#pragma once

#include "CButtonST.h"
#include "CGuiLabelMul.h"
#include "CGuiStatic.h"
#include "CModifyBaseDlg.h"

class CGLFXPGDlg : public CModifyBaseDlg {
public:
    enum { IDD = 201 };
    static constexpr int kScrollRangeMax = 55;

    CGLFXPGDlg();
    ~CGLFXPGDlg() override;

    CString GetTitle() override { return "风险评估"; }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    bool AppendAnswer(CString& answers, int firstId, int lastId);
    bool CollectAnswers(CString& answers);
    void Submit();

protected:
    afx_msg void OnSubmit();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void MoveTo(int oldPos, int newPos);

    CGuiStatic m_band;
    CButtonST m_btnSubmit;
    CGuiLabelMul m_lblHidden;
};
