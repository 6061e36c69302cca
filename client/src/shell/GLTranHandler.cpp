/*
 * Implements the management login: Init routes the D codes to the two interfaces, and
 * LoginWithDigest opens B1C, sends D001, checks the answer, stores it into the shared sessionInfo
 * and then opens B6C. It finishes with the sign-up and risk queries, which also write into
 * sessionInfo. The order matters: those queries send certType, certNo and customerNo that
 * StoreSession has just filled, and their routes lie on B6C, which opens only after D001 succeeds.
 */
#include "GLTranHandler.h"

#include "CCommHandler.h"
#include "CPromptDlg.h"
#include "ClockDates.h"
#include "FixedWidth.h"
#include "Logger.h"
#include "ManagePkt.h"
#include "PasswordText.h"
#include "RefusalLog.h"
#include "ReqHead.h"
#include "RspCheck.h"
#include "SessionInfo.h"
#include "SessionValues.h"
#include "SettingsFiles.h"

#include <cstring>
#include <random>

// Holds no routes until Init runs with a communication handler.
GLTranHandler::CGLTranHandler glTranHandler;

namespace GLTranHandler {

namespace {

const char kConnectFailed[] = "连接服务器失败！";
const char kFrontFailed[] = "前置机连接服务器失败！";
const char kBadBank[] = "登录用户非法,请与银行联系!";

void ShowError(const char* text)
{
    ShowPrompt(text, CPromptDlg::kIconError, 1, 0);
}

// A random serial seed of 8 hexadecimal digits, the first one below f.
std::uint64_t SerialSeed()
{
    std::random_device rd;
    // Two 32-bit draws are combined to seed the 64-bit generator.
    std::mt19937_64 gen((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
    std::uniform_int_distribution<std::uint64_t> first(0, 14);
    std::uniform_int_distribution<std::uint64_t> digit(0, 15);
    // First digit 0 to 14, then seven more: e.g. 3 then seven zeros gives 0x30000000, and the
    // largest possible value is 0xEFFFFFFF.
    std::uint64_t value = first(gen);
    for (int i = 1; i < 8; ++i)
        value = value * 16 + digit(gen);
    return value;
}

bool Succeeded(const ManagePkt::tagBankRsp& rsp)
{
    // Shared by the D001, D003 and D008 answers, so each refusal goes through the same check.
    return CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(rsp.ReturnCode()), CString(), true);
}

} // namespace

void CGLTranHandler::Init(CommHandler::CCommHandler* commHandler)
{
    CTranHandler::Init(commHandler);
    // Without a communication handler there is nothing to route to, so the handler keeps no
    // routes.
    if (!commHandler)
        return;
    SetRoute("D001", commHandler->GetB1C());
    for (const char* key : {"D002", "D003", "D004", "D005", "D006", "D007", "D008", "D009", "D020", "D021"})
        SetRoute(key, commHandler->GetB6C());
}

void CGLTranHandler::PrepareLoginHeader(const std::string& userId)
{
    SetReqHeadCommandKey("D001");
    // Each call reseeds sessionInfo.serialCounter before the serial number below is taken.
    sessionInfo.serialCounter = SerialSeed();
    sessionInfo.sessionKey = commKeys.builtInKey;
    const std::string& key = sessionInfo.sessionKey;
    ClearReqHeadBranchId();
    ClearReqHeadExt1();
    ClearReqHeadExt2();
    // Each slice is taken only when the key reaches it: a 20-character key fills branchId with 12
    // characters and ext1 with the remaining 8, leaving ext2 blank from the clear above.
    if (key.size() > 0)
        SetReqHeadBranchId(key.substr(0, 12));
    if (key.size() > 12)
        SetReqHeadExt1(key.substr(12, 10));
    if (key.size() > 22)
        SetReqHeadExt2(key.substr(22, 2));
    SetReqHeadSerialNo(NextSerialNo());
    ClearReqHeadUserId();
    // Cut to one byte less than userIdField's size, at a character boundary.
    SetReqHeadUserId(FixedWidth::CutText(userId, sizeof(reqHead.userIdField) - 1));
}

int CGLTranHandler::Login(const std::string& address, const std::string& userId, std::string& password,
                          const std::string& port, bool showFailure)
{
    // The digest is made before the attempt, so the caller's password is overwritten even when the
    // login fails.
    const std::string digest = DigestAndWipe(password);
    return LoginWithDigest(address, userId, digest, port, showFailure);
}

int CGLTranHandler::LoginWithDigest(const std::string& address, const std::string& userId,
                                    const std::string& passwordDigest, const std::string& port, bool showFailure)
{
    // An already logged-in handler returns success without touching the connection or the session
    // values.
    if (IsLoggedIn())
        return 0;

    CommHandler::CCommHandler* comm = GetCommHandler();
    // A missing handler and a failed open both count as no connection (-2), the code on which the
    // login flow retries the second address.
    if (!comm || comm->OpenInterfaceB1C(address, port) != 0) {
        if (showFailure)
            ShowError(kConnectFailed);
        return -2;
    }

    ManagePkt::tagReq1001 req(userId, passwordDigest);
    // The request keeps the user id as given; only the header copy is cut to the field width.
    PrepareLoginHeader(userId);

    ManagePkt::tagRsp1001 rsp;
    tagRspHead rspHead;
    std::memset(&rspHead, 0, sizeof rspHead);
    // A zero or negative configured timeout falls back to 60 seconds.
    const int timeout = sessionInfo.requestTimeout > 0 ? sessionInfo.requestTimeout : 60;
    if (SendAndReceive(rsp, this, req, rspHead, static_cast<unsigned int>(timeout)) != 0) {
        if (showFailure)
            ShowError(kConnectFailed);
        return -2;
    }
    // The front-end failure code is read from the answer header and tested before the business
    // return code in the body.
    if (GetRspReturnCode(rspHead) == "HJER02") {
        LogRefusal("HJER02", kFrontFailed);
        ShowError(kFrontFailed);
        return -1;
    }
    if (!Succeeded(rsp))
        return -1;

    sessionInfo.loginPasswordDigest = passwordDigest;
    rsp.StoreSession(sessionInfo);

    if (rsp.BankNo() != sessionInfo.bankNo) {
        CSingleton<CLogger>::Instance()->Log("GLTranHandler::CGLTranHandler::LoginWithDigest", __LINE__, E_ERROR, 0,
                                             "D001 refused by the client: the answer's bank number %s is not "
                                             "Config.ini's LOGIN.bank_no %s (%s)",
                                             rsp.BankNo().c_str(), sessionInfo.bankNo.c_str(), kBadBank);
        ShowError(kBadBank);
        return -1;
    }

    bankHeadTemplate.SetBankNo(FixedWidth::CutText(sessionInfo.bankNo, 4));
    bankHeadTemplate.SetSessionHeadField(FixedWidth::CutText(SessionValues::PartnerBankNo(), 8));
    // Item 1 is the text after the first '|' of the raw return message, blanks trimmed.
    bankHeadTemplate.SetSessionText(ManagePkt::ListItem(rsp.RawReturnMessage(), 1));

    sessionInfo.loginAddress = address;
    // B6C is opened on the same address with no port argument, only after D001 has succeeded.
    if (comm->OpenInterfaceB6C(address) != 0)
        return -1;
    // The sign-up query sends certType and certNo that StoreSession filled above, so it cannot
    // move earlier.
    if (!QuerySignUps())
        return -1;

    // These copies are what IsLoggedIn tests, so they are set only after every check has passed;
    // an empty built-in session id or key leaves the handler reported as not logged in.
    m_sessionIdCopy = commKeys.builtInSessionId;
    m_keyCopy = commKeys.builtInKey;
    m_passwordDigest = passwordDigest;
    m_userId = userId;

    CSettingsFiles::WriteUserId(CString(sessionInfo.userId));
    // A failed risk query does not fail the login; it only leaves riskLevel empty.
    sessionInfo.riskLevel = QueryRiskLevel();
    return 0;
}

bool CGLTranHandler::QuerySignUps()
{
    ManagePkt::tagReq1003 req(sessionInfo.certType, sessionInfo.certNo);
    ManagePkt::tagRsp1003 rsp;
    tagRspHead rspHead;
    if (TranRequest(rspHead, this, "D003", req, rsp) != 0) {
        ShowCommError("D003");
        return false;
    }
    // YY0181 is tested before Succeeded so it is never shown as a refusal, and the earlier contact
    // fields and sign-ups stay as they were.
    if (rsp.ReturnCode() == "YY0181")
        return true;
    if (!Succeeded(rsp))
        return false;

    sessionInfo.postcode = rsp.Postcode();
    sessionInfo.address = rsp.Address();
    sessionInfo.email = rsp.Email();
    sessionInfo.mobile = rsp.Mobile();
    sessionInfo.custField5 = rsp.CustField5();

    // All sign-ups are reset first, so a business missing from this answer reads as not signed.
    sessionInfo.goldSignUp = SignUpRecord();
    sessionInfo.fundSignUp = SignUpRecord();
    sessionInfo.wealthSignUp = SignUpRecord();
    sessionInfo.goldUserId.clear();
    sessionInfo.wealthField10.clear();
    sessionInfo.custodyAccounts.clear();

    auto fill = [](SignUpRecord& signUp, const ManagePkt::tagSignUpRecord& rec) {
        signUp.isSigned = true;
        // Only the first seven parsed fields are copied; field 10 is read separately where it is
        // needed.
        for (int i = 0; i < 7; ++i)
            signUp.fields[i] = rec.fields[static_cast<std::size_t>(i)];
    };
    // A business code that appears twice overwrites its earlier record, while each 0802 record
    // adds another custody account.
    for (const ManagePkt::tagSignUpRecord& rec : rsp.records) {
        if (rec.businessCode == "1101") {
            fill(sessionInfo.goldSignUp, rec);
            sessionInfo.goldUserId = rec.Field(10);
        } else if (rec.businessCode == "1201") {
            fill(sessionInfo.fundSignUp, rec);
        } else if (rec.businessCode == "0601") {
            fill(sessionInfo.wealthSignUp, rec);
            sessionInfo.wealthField10 = rec.Field(10);
        } else if (rec.businessCode == "0802") {
            CustodyAccount a;
            a.BankAccount = rec.Field(1);
            a.LinkCurrency = rec.Field(2);
            a.ExtraList = rec.Field(3);
            a.AgentName = rec.Field(4);
            a.AgentIdType = rec.Field(5);
            a.AgentIdNo = rec.Field(6);
            a.HeadCode = rec.Field(7);
            a.FirmCode = rec.Field(8);
            a.FirmName = rec.Field(9);
            a.FundAccount = rec.Field(10);
            sessionInfo.custodyAccounts.push_back(a);
        }
    }
    return true;
}

std::string CGLTranHandler::QueryRiskLevel()
{
    ManagePkt::tagReq1008 req(sessionInfo.customerNo, sessionInfo.certType, sessionInfo.certNo);
    ManagePkt::tagRsp1008 rsp;
    tagRspHead rspHead;
    if (TranRequest(rspHead, this, "D008", req, rsp) != 0) {
        ShowCommError("D008");
        return std::string();
    }
    if (rsp.ReturnCode() == "YY0025")
        return std::string();
    if (!Succeeded(rsp))
        return std::string();
    const std::string today(TodayString().View());
    // Eight-digit YYYYMMDD text compares in date order, so an expiry equal to today still counts
    // as valid.
    if (today > rsp.ExpiryDate())
        return std::string();
    return rsp.RiskLevel();
}

} // namespace GLTranHandler
