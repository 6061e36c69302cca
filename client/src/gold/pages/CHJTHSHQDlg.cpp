/*
 * The delivery page queries the customer's pick-up applications into the grid, applies for a new
 * pick-up, and cancels or prints a selected one. OnInitDialog fills the city combo from the base
 * city table, the variety combo from the gold handler and the person combo from the login's
 * take-man list. The store table is loaded on the first city change. Each action sends its request
 * through m_handler, and a refused answer is shown by ShowFailure and stops the action. m_cities,
 * m_stores and m_varieties are kept so that combo positions and texts map back to codes.
 */
#include "CHJTHSHQDlg.h"

#include "CHJTranHandler.h"
#include "CPrintFrame.h"
#include "CPromptDlg.h"
#include "GoldRiskPageSupport.h"
#include "GoldRiskRequests.h"
#include "GoldUiFunctions.h"
#include "GridSkin.h"
#include "HJSessionInfo.h"

#include "ArrayListMsg.h"
#include "CDataExchange.h"
#include "CPaintDC.h"

#include "GoldRiskResource.h"

static_assert(CHJTHSHQDlg::IDD == GR_IDD_DELIVERY);

namespace {

// The grid code relies on these positions. Columns 0 (local sheet number) and 16 (applicant) are
// used for cancelling, and 1 (sheet number) and 6 (state) for printing. Columns 3, 10, 14 and 15
// are right-aligned.
const char* const kColumnTitles[CHJTHSHQDlg::kColumnCount] = {
    "提货流水号", "提货单编号", "提货品种",   "提货重量(克)", "提货城市", "提货仓库",     "提货状态",
    "提货申请日期", "提货申请时间", "提货单到期日", "提货保证金", "撤销日期", "撤销时间", "提货类型",
    "自提重量(克)", "交提重量(克)", "提货申请人", "证件类型",   "证件号码", "操作信息",
};

// Bound in order to m_captions and drawn right-aligned.
const UINT kCaptionIds[CHJTHSHQDlg::kCaptionCount] = {
    GR_IDC_DLV_START_LABEL,    GR_IDC_DLV_END_LABEL,      GR_IDC_DLV_CITY_LABEL,      GR_IDC_DLV_STORE_LABEL,
    GR_IDC_DLV_VARIETY_LABEL,  GR_IDC_DLV_PASSWORD_LABEL, GR_IDC_DLV_CONFIRM_LABEL,   GR_IDC_DLV_PERSON_LABEL,
    GR_IDC_DLV_CERT_TYPE_LABEL, GR_IDC_DLV_CERT_NUM_LABEL, GR_IDC_DLV_WEIGHT_LABEL,
};

// Returns an empty text for an index out of range or for an entry that is itself a list, so short
// rows read as blanks.
std::string Field(const ArrayListMsg& row, int index)
{
    if (index < 0 || index >= row.size() || row.IsList(index))
        return std::string();
    return row.GetStringEx(index);
}

// The pick-up persons of the gold login: rows of name, certificate types
// and certificate number.
std::vector<ArrayListMsg> TakeMen()
{
    std::vector<ArrayListMsg> out;
    // The list is read from the session on every call, and only nested list entries count as
    // persons.
    const ArrayListMsg list = hjSessionInfo.Get().alm_take_man_list;
    for (int i = 0; i < list.size(); ++i)
        if (list.IsList(i))
            out.push_back(list.GetValue(i));
    return out;
}

} // namespace

BEGIN_MESSAGE_MAP(CHJTHSHQDlg, CBaseDlg)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_BN_CLICKED(GR_IDC_QUERY, &CHJTHSHQDlg::OnQuery)
    ON_BN_CLICKED(GR_IDC_DLV_APPLY, &CHJTHSHQDlg::OnApply)
    ON_CBN_SELCHANGE(GR_IDC_DLV_CITY, &CHJTHSHQDlg::OnCityChange)
    ON_CBN_SELCHANGE(GR_IDC_DLV_PERSON, &CHJTHSHQDlg::OnTakeManChange)
    ON_BN_CLICKED(GR_IDC_DLV_CANCEL, &CHJTHSHQDlg::OnCancelApplication)
    ON_BN_CLICKED(GR_IDC_DLV_PRINT, &CHJTHSHQDlg::OnPrintSlip)
    ON_CBN_SELCHANGE(GR_IDC_DLV_VARIETY, &CHJTHSHQDlg::OnVarietyChange)
END_MESSAGE_MAP()

CHJTHSHQDlg::CHJTHSHQDlg() : CBaseDlg(IDD, nullptr), m_handler(&theHJTranHandler) {}

CHJTHSHQDlg::~CHJTHSHQDlg() = default;

void CHJTHSHQDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, GR_IDC_START_DATE, m_dateStart);
    DDX_Control(pDX, GR_IDC_END_DATE, m_dateEnd);
    DDX_Control(pDX, GR_IDC_QUERY, m_btnQuery);
    DDX_Control(pDX, GR_IDC_GRID, m_grid);
    DDX_Control(pDX, GR_IDC_DLV_CITY, m_cmbCity);
    DDX_Control(pDX, GR_IDC_DLV_STORE, m_cmbStore);
    DDX_Control(pDX, GR_IDC_DLV_VARIETY, m_cmbVariety);
    DDX_Control(pDX, GR_IDC_DLV_PASSWORD, m_editPassword);
    DDX_Control(pDX, GR_IDC_DLV_CONFIRM, m_editConfirm);
    DDX_Control(pDX, GR_IDC_DLV_PERSON, m_cmbPerson);
    DDX_Control(pDX, GR_IDC_DLV_CERT_TYPE, m_cmbCertType);
    DDX_Control(pDX, GR_IDC_DLV_CERT_NUM, m_lblCertNum);
    DDX_Control(pDX, GR_IDC_DLV_WEIGHT, m_editWeight);
    DDX_Control(pDX, GR_IDC_DLV_RULE, m_lblRule);
    DDX_Control(pDX, GR_IDC_DLV_PRINT, m_btnPrint);
    DDX_Control(pDX, GR_IDC_DLV_APPLY, m_btnApply);
    DDX_Control(pDX, GR_IDC_DLV_CANCEL, m_btnCancel);
    for (int i = 0; i < kCaptionCount; ++i)
        DDX_Control(pDX, static_cast<int>(kCaptionIds[i]), m_captions[i]);
    DDX_Text(pDX, GR_IDC_DLV_WEIGHT, m_strWeight);
    DDX_Text(pDX, GR_IDC_DLV_CERT_NUM, m_strCertNum);
    DDX_Text(pDX, GR_IDC_DLV_PASSWORD, m_strPassword);
    DDX_Text(pDX, GR_IDC_DLV_CONFIRM, m_strConfirm);
}

BOOL CHJTHSHQDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    // The two band pictures are drawn by OnPaint.
    m_picCriteria.Load(SkinFile("query_bk2.bmp"));
    m_picApply.Load(SkinFile("TradeBK2.bmp"));
    CreateTitleLabel(GR_IDC_DLV_TITLE, m_lblTitle, "查询条件");

    for (CGuiLabel& caption : m_captions)
        goldrisk::RightAligned(caption);
    for (CGuiLabel* l : {&m_lblRule, &m_lblCertNum})
        l->SetFormat(DT_LEFT | DT_TOP | DT_SINGLELINE);
    SkinQueryButton(m_btnQuery);
    for (CButtonST* b : {&m_btnPrint, &m_btnApply, &m_btnCancel})
        SkinButton(*b);

    InitGridSkin(m_grid, 23, 15);
    for (int i = 0; i < kColumnCount; ++i) {
        // Column 7 is 85 pixels wide; every other column is 80.
        const bool right = i == 3 || i == 10 || i == 14 || i == 15;
        m_grid.InsertColumn(i, kColumnTitles[i], right ? LVCFMT_RIGHT : LVCFMT_LEFT, i == 7 ? 85 : 80);
    }

    // A failed city load has already prompted and leaves the combo empty. Combo positions match
    // m_cities because both are filled in the same order.
    if (LoadCities())
        for (std::size_t i = 0; i < m_cities.size(); ++i)
            m_cmbCity.InsertString(static_cast<int>(i), m_cities[i].city_name.c_str());

    m_varieties = theHJTranHandler.GetVarieties();
    for (std::size_t i = 0; i < m_varieties.size(); ++i)
        m_cmbVariety.InsertString(static_cast<int>(i), m_varieties[i].name.c_str());

    for (const ArrayListMsg& man : TakeMen())
        m_cmbPerson.AddString(Field(man, 0).c_str());
    // Selecting the first person and calling OnTakeManChange fills the certificate fields. With no
    // persons, SetCurSel fails, the selection stays -1 and the handler returns at once.
    m_cmbPerson.SetCurSel(0);
    OnTakeManChange();

    // The weight, password and confirmation edits share the "int" filter with m_nIntDigits 12.
    for (CFilterEdit* e : {&m_editWeight, &m_editPassword, &m_editConfirm}) {
        e->SetFilter("int");
        e->m_nIntDigits = 12;
    }
    const std::string exchDate = hjSessionInfo.ExchDate();
    goldrisk::SetPickerDate(m_dateStart, exchDate);
    goldrisk::SetPickerDate(m_dateEnd, exchDate);
    // Writes the member values, including m_strCertNum from OnTakeManChange, into the controls.
    UpdateData(FALSE);
    return TRUE;
}

void CHJTHSHQDlg::OnSize(UINT nType, int cx, int cy)
{
    CBaseDlg::OnSize(nType, cx, cy);
    // OnSize can arrive before the controls exist, hence the window checks. The layout is fixed:
    // the title sits at 20,15, and the grid sits 10 pixels from each side, 64 down and 120 high,
    // so it ends at 184.
    if (::IsWindow(m_lblTitle.GetSafeHwnd()))
        m_lblTitle.MoveWindow(20, 15, 100, 30);
    if (::IsWindow(m_grid.GetSafeHwnd()))
        m_grid.MoveWindow(10, 64, cx - 20, 120);
}

void CHJTHSHQDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // The criteria band spans 10 to 54, above the grid at 64. The apply band starts at 194, ten
    // pixels under the grid's bottom at 184, and runs to the client bottom.
    const CRect criteria(10, 10, client.Width() - 10, 54);
    m_picCriteria.DrawBand(&dc, &criteria);
    const CRect apply(10, 194, client.right - 10, client.bottom);
    m_picApply.DrawBand(&dc, &apply);
}

bool CHJTHSHQDlg::LoadCities()
{
    HashtableMsg table;
    // true asks for the city table, while LoadStores passes false for the store table. This is
    // called once, from OnInitDialog, and the entries are appended to m_cities.
    const goldrisk::Answer a = goldrisk::LoadBaseTable(m_handler, goldrisk::HandlerFolder(m_handler), true, table);
    if (!goldrisk::ShowFailure(a))
        return false;
    const std::vector<goldrisk::CityInfo> cities = goldrisk::CitiesOf(table);
    m_cities.insert(m_cities.end(), cities.begin(), cities.end());
    return true;
}

bool CHJTHSHQDlg::LoadStores()
{
    HashtableMsg table;
    const goldrisk::Answer a = goldrisk::LoadBaseTable(m_handler, goldrisk::HandlerFolder(m_handler), false, table);
    if (!goldrisk::ShowFailure(a))
        return false;
    const std::vector<goldrisk::StoreInfo> stores = goldrisk::StoresOf(table);
    m_stores.insert(m_stores.end(), stores.begin(), stores.end());
    return true;
}

// Empty when the combo has no selection.
std::string CHJTHSHQDlg::SelectedText(CComboBox& combo) const
{
    const int sel = combo.GetCurSel();
    if (sel < 0)
        return std::string();
    CString text;
    combo.GetLBText(sel, text);
    return text.GetString();
}

void CHJTHSHQDlg::OnCityChange()
{
    UpdateData(TRUE);
    // Stores load on the first city change. After a failure m_stores stays empty, so the next
    // change tries again.
    if (m_stores.empty() && !LoadStores())
        goldrisk::PromptError("加载仓库信息失败");
    const int sel = m_cmbCity.GetCurSel();
    // A selection outside m_cities gives an empty city code.
    const std::string code =
        sel >= 0 && static_cast<std::size_t>(sel) < m_cities.size() ? m_cities[static_cast<std::size_t>(sel)].city_code
                                                                     : std::string();
    // The store combo is rebuilt for the chosen city, dropping any store chosen before.
    m_cmbStore.ResetContent();
    for (const std::string& name : goldrisk::StoreNamesOfCity(m_stores, code))
        m_cmbStore.AddString(name.c_str());
}

void CHJTHSHQDlg::OnTakeManChange()
{
    // The edits are read into the members first because UpdateData(FALSE) below writes every
    // member back; otherwise the weight and passwords typed so far would be overwritten.
    UpdateData(TRUE);
    const std::vector<ArrayListMsg> men = TakeMen();
    const int sel = m_cmbPerson.GetCurSel();
    // No person selected, or a selection past the session list: the certificate fields are left as
    // they are.
    if (sel < 0 || men.empty() || static_cast<std::size_t>(sel) >= men.size())
        return;
    const ArrayListMsg& man = men[static_cast<std::size_t>(sel)];
    // Field 2 is the certificate number shown in the label, and field 1 is the text that
    // CertTypeCodes splits into codes. Each code is listed by its description, and the first is
    // selected.
    m_strCertNum = Field(man, 2).c_str();
    m_cmbCertType.ResetContent();
    int at = 0;
    for (const std::string& code : goldrisk::CertTypeCodes(Field(man, 1)))
        m_cmbCertType.InsertString(at++, CertTypeDesc(code.c_str()));
    m_cmbCertType.SetCurSel(0);
    UpdateData(FALSE);
    m_lblCertNum.Invalidate();
}

// Matches the combo text against the varieties by name and keeps a copy in m_chosenVariety. The
// returned pointer refers to that copy, and each call overwrites it. Returns null when nothing is
// selected or no name matches.
const VarietyInfo* CHJTHSHQDlg::ChosenVariety()
{
    const int sel = m_cmbVariety.GetCurSel();
    if (sel < 0)
        return nullptr;
    const std::string name = SelectedText(m_cmbVariety);
    for (const VarietyInfo& v : m_varieties)
        if (v.name == name) {
            m_chosenVariety = v;
            return &m_chosenVariety;
        }
    return nullptr;
}

void CHJTHSHQDlg::OnVarietyChange()
{
    // With no variety chosen, the rule label keeps its current text.
    if (const VarietyInfo* v = ChosenVariety()) {
        m_lblRule.SetWindowText(goldrisk::WeightRuleText(*v));
        m_lblRule.Invalidate();
    }
}

void CHJTHSHQDlg::OnQuery()
{
    // The grid is emptied before the date check, so a refused range also clears it.
    m_grid.DeleteAllItems();
    const std::string start = GetDateText(m_dateStart).GetString();
    const std::string end = GetDateText(m_dateEnd).GetString();
    if (start > end) {
        goldrisk::PromptError("查询的开始日期不能大于结束日期");
        return;
    }
    tagReq5101 req;
    goldrisk::Build5101Query(req, hjSessionInfo.UserId(), start, end);
    tagRsp5101 rsp;
    if (!goldrisk::ShowFailure(goldrisk::SendDelivery(m_handler, req, rsp)))
        return;
    const HashtableMsg& table = rsp.htm_take_sheet_detail;
    for (int r = 0; r < table.size(); ++r) {
        // m_stores is passed along; it stays empty until the first city change loads it.
        const std::vector<CString> cells = goldrisk::DeliveryRowCells(table, r, m_stores);
        const int item = m_grid.InsertItem(m_grid.GetItemCount(), cells[0]);
        for (int c = 1; c < kColumnCount; ++c)
            m_grid.SetItemText(item, c, cells[static_cast<std::size_t>(c)]);
    }
}

// Shows the refusal's text and moves the focus to the control it names, when the page has that
// control.
void CHJTHSHQDlg::Fail(const goldrisk::Refusal& refusal)
{
    goldrisk::PromptError(refusal.text);
    if (CWnd* focus = GetDlgItem(static_cast<int>(refusal.focus)))
        focus->SetFocus();
}

bool CHJTHSHQDlg::ValidateApplication()
{
    UpdateData(TRUE);
    goldrisk::DeliveryInput in;
    // The combos count only as chosen or not. CheckDelivery also gets the chosen variety (null
    // when none) and the texts of the weight, certificate number and both passwords. It returns a
    // refusal that tests true when the input is not accepted.
    in.city = m_cmbCity.GetCurSel() >= 0;
    in.store = m_cmbStore.GetCurSel() >= 0;
    in.person = m_cmbPerson.GetCurSel() >= 0;
    in.certType = m_cmbCertType.GetCurSel() >= 0;
    in.variety = ChosenVariety();
    in.weight = m_strWeight.GetString();
    in.certNum = m_strCertNum.GetString();
    in.password = m_strPassword.GetString();
    in.confirm = m_strConfirm.GetString();
    if (const goldrisk::Refusal r = goldrisk::CheckDelivery(in)) {
        Fail(r);
        return false;
    }
    return true;
}

void CHJTHSHQDlg::OnApply()
{
    if (!ValidateApplication())
        return;
    // The handle is saved before the modal prompt because the page may be destroyed while the
    // prompt runs. ::IsWindow on the saved handle then stops the handler before it touches the
    // controls.
    const HWND self = m_hWnd;
    if (ShowPrompt("确实要申请提货吗?", CPromptDlg::kIconWarning, 0, 0) != IDOK || !::IsWindow(self))
        return;
    UpdateData(TRUE);
    goldrisk::DeliveryApplication app;
    app.userId = hjSessionInfo.UserId();
    // Codes come from the kept tables by combo position, and a selection out of range leaves the
    // code empty. The store id is looked up by the store's name, and the certificate type code by
    // its description.
    const int city = m_cmbCity.GetCurSel();
    if (city >= 0 && static_cast<std::size_t>(city) < m_cities.size())
        app.cityCode = m_cities[static_cast<std::size_t>(city)].city_code;
    app.storId = goldrisk::StoreIdOfName(m_stores, SelectedText(m_cmbStore));
    const int variety = m_cmbVariety.GetCurSel();
    if (variety >= 0 && static_cast<std::size_t>(variety) < m_varieties.size())
        app.varietyId = m_varieties[static_cast<std::size_t>(variety)].variety_id;
    app.weight = m_strWeight.GetString();
    app.takeMan = SelectedText(m_cmbPerson);
    app.certTypeId = goldrisk::CertTypeCodeOfDesc(SelectedText(m_cmbCertType));
    app.certNum = m_strCertNum.GetString();
    app.password = m_strPassword.GetString();
    tagReq5101 req;
    goldrisk::Build5101Apply(req, app);
    tagRsp5101 rsp;
    if (!goldrisk::ShowFailure(goldrisk::SendDelivery(m_handler, req, rsp)))
        return;
    // The grid is not queried again here.
    goldrisk::PromptError("已向交易所发送提货申请，您可以点击查询按钮重新查询提货申请列表！");
}

void CHJTHSHQDlg::OnCancelApplication()
{
    UpdateData(TRUE);
    // GetSelectionMark gives -1 when no row is marked; a mark past the row count is refused as
    // well.
    const int row = m_grid.GetSelectionMark();
    if (row < 0 || row >= m_grid.GetItemCount()) {
        goldrisk::PromptError("请先选中项");
        return;
    }
    // Column 0 (local sheet number) and column 16 (applicant) identify the application to cancel.
    const std::string localSheetNo = m_grid.GetItemText(row, 0).GetString();
    const std::string takeMan = m_grid.GetItemText(row, 16).GetString();
    const HWND self = m_hWnd;
    // As in OnApply, the saved handle keeps the handler from going on after the page is destroyed
    // during the prompt.
    if (ShowPrompt("确实要撤销申请吗?", CPromptDlg::kIconWarning, 0, 0) != IDOK || !::IsWindow(self))
        return;
    tagReq5101 req;
    goldrisk::Build5101Cancel(req, hjSessionInfo.UserId(), localSheetNo, takeMan);
    tagRsp5101 rsp;
    if (!goldrisk::ShowFailure(goldrisk::SendDelivery(m_handler, req, rsp)))
        return;
    goldrisk::PromptError("已向交易所发送撤单申请，您可点击查询按钮重新查询提货申请列表！");
}

void CHJTHSHQDlg::OnPrintSlip()
{
    UpdateData(TRUE);
    const int row = m_grid.GetSelectionMark();
    if (row < 0 || row >= m_grid.GetItemCount()) {
        goldrisk::PromptError("请先选中项");
        return;
    }
    const CString sheetNo = m_grid.GetItemText(row, 1);
    // Printing needs a sheet number in column 1 and a state text in column 6 that SheetStatCode
    // maps to "1". A row failing either test is refused before any request is sent.
    if (sheetNo.IsEmpty() || SheetStatCode(m_grid.GetItemText(row, 6)) != "1") {
        goldrisk::PromptError("该提货单没有申请成功！不能打印");
        return;
    }
    tagRsp5103 rsp;
    if (!goldrisk::ShowFailure(goldrisk::QuerySlip(m_handler, sheetNo.GetString(), rsp)))
        return;
    // The answer to the slip query goes straight to the print preview.
    CPrintFrame::PreviewDeliverySlip(rsp);
}
