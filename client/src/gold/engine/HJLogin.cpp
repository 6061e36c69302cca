// The gold login and logout, the base tables, and the broadcast channel.
#include "CHJTranHandler.h"

#include "AppFolder.h"
#include "CCommHandler.h"
#include "CommUi.h"
#include "GoldBaseRecords.h"
#include "GoldBaseTables.h"
#include "HJSessionInfo.h"
#include "Logger.h"
#include "ProfileFile.h"
#include "RefusalLog.h"
#include "ReqHead.h"
#include "SessionInfo.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include <cstring>

namespace HJTranHandler {

namespace {

// A return code counts as success only when it equals this eight-character text exactly.
const char* const kSuccess = "00000000";
// Shown when a request does not complete (a nonzero TranRequest), as opposed to a server refusal,
// which shows RefusalText.
const char* const kConnectFailed = "连接服务器失败！";

void Prompt(const std::string& text)
{
    // With no UI object the prompt is dropped silently.
    if (CCommUi* ui = CCommUi::Get())
        ui->ShowPrompt(text, CCommUi::kIconError, true);
}

// A failure of the gold login that is not the server's refusal, logged
// before it is shown.
void Fail(const std::string& text, const char* cause)
{
    // Logged under the Login method's name with the cause first, then shown to the user.
    CSingleton<CLogger>::Instance()->Log("HJTranHandler::CHJTranHandler::Login", __LINE__, E_ERROR, 0, "%s: %s",
                                         cause, text.c_str());
    Prompt(text);
}

std::string AppFolderOf(const CTranHandler& handler)
{
    CommHandler::CCommHandler* comm = handler.GetCommHandler();
    // The comm handler's folder is used when set, and gets a trailing slash so file names can be
    // appended: "/opt/app" becomes "/opt/app/". Checking empty() first keeps back() off an empty
    // string.
    if (comm && !comm->AppFolder().empty()) {
        std::string folder = comm->AppFolder();
        if (folder.back() != '/')
            folder += '/';
        return folder;
    }
    return mfc::GetAppFolderLocal();
}

std::string ReadConfig(const std::string& folder, const char* key, unsigned size)
{
    std::string buf(size, '\0');
    // GetString reports how many characters it wrote, and the buffer is cut to that count, so the
    // text carries no trailing zero bytes.
    const DWORD n = mfc::CProfileFile::GetString("info", key, "", buf.data(), size, folder + "Config.ini");
    buf.resize(n);
    return buf;
}

void WriteConfig(const std::string& folder, const char* key, const std::string& value)
{
    // Written with owner-only access.
    mfc::CProfileFile::WriteString("Info", key, value.c_str(), folder + "Config.ini",
                                   mfc::CProfileFile::EAccess::kOwnerOnly);
}

// The dotted IPv4 text of the machine's own address, or an empty text.
std::string LocalAddress()
{
    char host[155] = {};
    // Passing one byte less than the buffer, which starts zeroed, keeps the name terminated even
    // if gethostname truncates it.
    if (::gethostname(host, sizeof host - 1) != 0)
        return {};
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* res = nullptr;
    if (::getaddrinfo(host, nullptr, &hints, &res) != 0 || !res)
        return {};
    char text[INET_ADDRSTRLEN] = {};
    // Only the first IPv4 result is used; the address is turned into text before freeaddrinfo,
    // because sin points into res.
    const auto* sin = reinterpret_cast<const sockaddr_in*>(res->ai_addr);
    const bool ok = ::inet_ntop(AF_INET, &sin->sin_addr, text, sizeof text) != nullptr;
    ::freeaddrinfo(res);
    return ok ? text : std::string();
}

} // namespace

bool CHJTranHandler::Login()
{
    // The caches are emptied before anything else, so even a failed login leaves none of the
    // previous session's data.
    ClearCaches();
    CommHandler::CCommHandler* comm = GetCommHandler();
    const std::string address = sessionInfo.loginAddress;
    if (!comm || comm->OpenInterfaceB2C(address) != 0) {
        Fail("打开交易端口失败", "the gold route B2C cannot be opened (IFB2C of Config.ini)");
        return false;
    }
    const std::string folder = AppFolderOf(*this);

    // The session's gold id wins; the Config.ini value is only the fallback.
    std::string userId = sessionInfo.goldUserId;
    if (userId.empty())
        userId = ReadConfig(folder, "QUORIN.UserID", 260);

    SetReqHeadBranchId(std::string(12, ' '));
    SetReqHeadExt1(std::string(10, ' '));
    SetReqHeadExt2(std::string(10, ' '));
    // "21" marks a gold request.
    SetReqHeadFlagC("21");
    SetReqHeadFlagD("2");
    // Blank the whole field first: a shorter gold id must not keep the tail
    // of the bank user id that was there before.
    ClearReqHeadUserId();
    SetReqHeadUserId(userId);
    SetReqHeadFlagB("1");
    SetReqHeadFlagA("1");

    const std::string verNum = ReadConfig(folder, "HJ.ver_num", 260);
    const std::string isDownPara = ReadConfig(folder, "HJ.is_down_para", 2);

    tagReq8001 req;
    req.oper_flag = 1;
    req.user_type = "2";
    req.user_id_type = "1";
    req.user_id = userId;
    req.user_pwd = sessionInfo.loginPasswordDigest;
    req.login_ip = LocalAddress();
    req.login_server_code = "";
    req.bank_no = sessionInfo.bankNo;
    req.ver_num = verNum;
    req.is_down_para = isDownPara;

    tagRsp8001 rsp;
    tagRspHead head;
    if (TranRequest(head, this, "8001", req, rsp) != 0) {
        Prompt(kConnectFailed);
        return false;
    }
    // The serial number is stored before the return code is checked, so it is set even for a
    // refused login; onForceLogout compares incoming login_seq_no values with it.
    hjSessionInfo.SetLoginSerialNo(GetReqHeadSerialNo());
    if (GetRspReturnCode(head) != kSuccess) {
        Prompt(RefusalText(GetRspReturnCode(head), rsp.rsp_msg));
        return false;
    }

    // A failure opening any of these three interfaces returns false with no prompt, and m_loggedIn
    // is left unchanged.
    if (comm->OpenInterfaceB3C(address, commKeys.builtInSessionId) != 0 || comm->OpenInterfaceB4C(address) != 0 ||
        comm->OpenInterfaceB5C(address) != 0)
        return false;

    // Get, change, Set keeps the session values this response does not carry.
    HJSessionValues values = hjSessionInfo.Get();
    values.user_id = rsp.user_id;
    values.exch_date = rsp.exch_date;
    values.last_exch_date = rsp.last_exch_date;
    values.m_sys_stat = rsp.m_sys_stat;
    values.alm_take_man_list = rsp.alm_take_man_list;
    values.no_affirm_rpt_num = rsp.no_affirm_rpt_num;
    values.alm_noread_bulletin_list = rsp.alm_noread_bulletin_list;
    hjSessionInfo.Set(values);
    // The response's branch id replaces the 12 blanks set before the request.
    SetReqHeadBranchId(rsp.branch_id);

    const gold::CGoldDataFile data(folder);
    // The cached tables are refreshed when is_down_para is "1" or the server's version is newer.
    // Only non-empty lists are written, and ver_num then records the server version, or "1.0.0"
    // when it is empty.
    if (isDownPara == "1" || gold::IsServerVersionNewer(verNum, rsp.version)) {
        if (rsp.alm_code_table_list.size() > 0)
            data.Write("code_table", rsp.alm_code_table_list.ToString());
        if (rsp.alm_prod_code_list.size() > 0)
            data.Write("prod_code", rsp.alm_prod_code_list.ToString());
        if (rsp.alm_variety_list.size() > 0)
            data.Write("variety", rsp.alm_variety_list.ToString());
        DownloadTableText("1006", "store_code");
        DownloadTableText("1007", "city_code");
        WriteConfig(folder, "HJ.ver_num", rsp.version.empty() ? std::string("1.0.0") : rsp.version);
        WriteConfig(folder, "HJ.is_down_para", "0");
    }

    // If any table had to be downloaded, is_down_para is set back to "1", which makes the next
    // login take the refresh branch.
    bool downloaded = false;
    LoadBaseTables(downloaded);
    if (downloaded)
        WriteConfig(folder, "HJ.is_down_para", "1");

    m_loggedIn = true;
    return true;
}

void CHJTranHandler::LoadBaseTables(bool& downloaded)
{
    const gold::CGoldDataFile data(AppFolderOf(*this));
    ArrayListMsg rows;

    // A cached list that parses but holds no rows loads nothing and triggers no download; only a
    // failed parse sets downloaded and fetches the table.
    if (gold::ParseCachedList(data.Read("prod_code"), rows)) {
        if (rows.size() > 0)
            LoadProducts(gold::ProductsFromList(rows));
    } else {
        downloaded = true;
        DownloadProducts();
    }

    if (gold::ParseCachedList(data.Read("variety"), rows)) {
        if (rows.size() > 0)
            LoadVarieties(gold::VarietiesFromList(rows));
    } else {
        downloaded = true;
        DownloadVarieties();
    }

    if (gold::ParseCachedList(data.Read("code_table"), rows)) {
        if (rows.size() > 0)
            LoadCodeItems(gold::CodeItemsFromList(rows), true);
    } else {
        downloaded = true;
        DownloadCodeTables();
    }
}

bool CHJTranHandler::DownloadProducts()
{
    // The product table is emptied first, so a failed download leaves it empty. A transport
    // failure here returns false without a prompt.
    LoadProducts({});
    tagReq1002 req;
    req.oper_flag = 1;
    tagRsp1002 rsp;
    tagRspHead head;
    if (TranRequest(head, this, "1002", req, rsp) != 0)
        return false;
    if (GetRspReturnCode(head) != kSuccess) {
        LogRefusal(GetRspReturnCode(head), std::string());   // these answers carry no message
        Prompt("获取合约代码异常");
        return false;
    }
    LoadProducts(gold::ProductsFromTable(rsp.htm_prod_code));
    return true;
}

bool CHJTranHandler::DownloadVarieties()
{
    // Emptied first, as with the products, so a failed download leaves no stale varieties.
    LoadVarieties({});
    tagReq1004 req;
    req.oper_flag = 1;
    tagRsp1004 rsp;
    tagRspHead head;
    if (TranRequest(head, this, "1004", req, rsp) != 0) {
        Prompt(kConnectFailed);
        return false;
    }
    if (GetRspReturnCode(head) != kSuccess) {
        LogRefusal(GetRspReturnCode(head), std::string());   // these answers carry no message
        Prompt("获取交割品种代码异常");
        return false;
    }
    LoadVarieties(gold::VarietiesFromTable(rsp.htm_variety_list));
    return true;
}

bool CHJTranHandler::DownloadCodeTables()
{
    tagReq1001 req;
    req.oper_flag = 1;
    tagRsp1001 rsp;
    tagRspHead head;
    if (TranRequest(head, this, "1001", req, rsp) != 0) {
        Prompt(kConnectFailed);
        return false;
    }
    if (GetRspReturnCode(head) != kSuccess) {
        LogRefusal(GetRspReturnCode(head), std::string());   // these answers carry no message
        Prompt("获取交割品种代码异常");
        return false;
    }
    // Unlike the two downloads above, the code tables are not emptied before the request.
    LoadCodeItems(gold::CodeItemsFromTable(rsp.htm_code_list), false);
    return true;
}

bool CHJTranHandler::DownloadTableText(const std::string& key, const std::string& iniKey)
{
    tagRspHead head;
    std::string tableText;
    std::string rspMsg;
    int result = 0;
    // Key "1006" fetches the store table; any other key takes the 1007 branch. The response text
    // is written under iniKey only after both checks pass.
    if (key == "1006") {
        tagReq1006 req;
        req.oper_flag = 1;
        tagRsp1006 rsp;
        result = TranRequest(head, this, key, req, rsp);
        tableText = rsp.htm_stor_info.ToString();
        rspMsg = rsp.rsp_msg;
    } else {
        tagReq1007 req;
        req.oper_flag = 1;
        tagRsp1007 rsp;
        result = TranRequest(head, this, key, req, rsp);
        tableText = rsp.htm_code_list.ToString();
        rspMsg = rsp.rsp_msg;
    }
    if (result != 0) {
        Prompt(kConnectFailed);
        return false;
    }
    if (GetRspReturnCode(head) != kSuccess) {
        Prompt(RefusalText(GetRspReturnCode(head), rspMsg));
        return false;
    }
    return gold::CGoldDataFile(AppFolderOf(*this)).Write(iniKey.c_str(), tableText);
}

bool CHJTranHandler::Logout()
{
    tagReq8002 req;
    req.oper_flag = 1;
    req.user_type = "1";
    req.user_id = hjSessionInfo.UserId();
    req.session_id = "";
    tagRsp8002 rsp;
    tagRspHead head;
    // m_loggedIn is cleared whenever the request completes, whatever return code the server sends.
    if (TranRequest(head, this, "8002", req, rsp) != 0)
        return false;
    m_loggedIn = false;
    return true;
}

int CHJTranHandler::OpenQuotationChannel()
{
    CommHandler::CCommHandler* comm = GetCommHandler();
    // -1 without a comm handler; otherwise the interface's own result.
    if (!comm)
        return -1;
    return comm->OpenInterfaceYC(sessionInfo.loginAddress, hjSessionInfo.UserId());
}

} // namespace HJTranHandler
