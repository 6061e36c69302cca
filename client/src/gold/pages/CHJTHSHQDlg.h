// CHJTHSHQDlg - the delivery application page ("提货申请", template 146):
// the customer's applications of a date range in grid 1173, a new
// application (city 1073, store 1227, variety 1075, weight 1249, person
// 1081 with certificate type 1241 and number 1083, pick-up password 1199
// and its confirmation 1230), its cancellation and the slip of an accepted
// one.  The close button 1063 stays hidden.
//
// Opening: cities from HJDATA.ini or "1007" (GoldRiskRequests::
// LoadBaseTable; its failure is shown and the city list stays empty), the
// delivery varieties of the gold handler in cache order, the persons of the
// gold login (the first one chosen), the pickers at the exchange date (an
// eight-character one; else today).  Stores are loaded on the first city
// choice ("加载仓库信息失败" after the loader's own message when that fails)
// and kept.  The weight, password and confirmation take 12 digits.
//
//   查询(Q)      start after end: "查询的开始日期不能大于结束日期"; else "5101"
//                flag 1, one row per application (GoldRiskForms::
//                DeliveryRowCells)
//   申请提货(A)  GoldRiskForms::CheckDelivery, "确实要申请提货吗?" (OK and
//                Cancel), "5101" flag 2; success "已向交易所发送提货申请，..."
//   撤销申请(U)  a selected row ("请先选中项"), "确实要撤销申请吗?", "5101"
//                flag 3 with the row's 提货流水号 and 提货申请人
//   提货单打印   a selected row whose 提货单编号 is set and whose state is
//                code "1" ("该提货单没有申请成功！不能打印" otherwise); "5103"
//                and the slip in the print preview (CPrintFrame)
// Application, cancellation and slip leave the grid as it is.
//
// Threading: user-interface thread only.
#pragma once

#include "CBaseDlg.h"
#include "GoldRiskForms.h"

#include "CButtonST.h"
#include "CComboBox.h"
#include "CDateTimeCtrl.h"
#include "CFilterEdit.h"
#include "CGuiGridCtrl.h"
#include "CGuiLabel.h"
#include "CPicture.h"

#include <string>
#include <vector>

class CTranHandler;

class CHJTHSHQDlg : public CBaseDlg {
public:
    enum { IDD = 146 };
    static constexpr int kColumnCount = 20;
    static constexpr int kCaptionCount = 11;

    CHJTHSHQDlg();
    ~CHJTHSHQDlg() override;

    BOOL OnInitDialog() override;
    void SetHandler(CTranHandler* handler) { m_handler = handler; }
    CGuiGridCtrl& Grid() { return m_grid; }
    const std::vector<goldrisk::CityInfo>& Cities() const { return m_cities; }
    const std::vector<goldrisk::StoreInfo>& Stores() const { return m_stores; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnQuery();
    afx_msg void OnApply();
    afx_msg void OnCityChange();
    afx_msg void OnTakeManChange();
    afx_msg void OnCancelApplication();
    afx_msg void OnPrintSlip();
    afx_msg void OnVarietyChange();
    DECLARE_MESSAGE_MAP()

    bool LoadCities();
    bool LoadStores();
    bool ValidateApplication();
    const VarietyInfo* ChosenVariety();
    std::string SelectedText(CComboBox& combo) const;
    void Fail(const goldrisk::Refusal& refusal);

    CDateTimeCtrl m_dateStart, m_dateEnd;
    CButtonST m_btnQuery, m_btnPrint, m_btnApply, m_btnCancel;
    CGuiGridCtrl m_grid;
    CComboBox m_cmbCity, m_cmbStore, m_cmbVariety, m_cmbPerson, m_cmbCertType;
    CFilterEdit m_editPassword, m_editConfirm, m_editWeight;
    CGuiLabel m_lblCertNum, m_lblRule, m_lblTitle;
    CGuiLabel m_captions[kCaptionCount];
    CPicture m_picCriteria, m_picApply;
    CString m_strWeight, m_strCertNum, m_strPassword, m_strConfirm;

    std::vector<goldrisk::CityInfo> m_cities;
    std::vector<goldrisk::StoreInfo> m_stores;
    std::vector<VarietyInfo> m_varieties;
    VarietyInfo m_chosenVariety;
    CTranHandler* m_handler;
};
