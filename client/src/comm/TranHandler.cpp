/*
 * Carries one request record to a routed connection point and one answer record back. TranRequest
 * and TranRequestEx stamp the shared request header with a command key and a fresh serial number,
 * and pick the time-out. They then reach Exchange through SendAndReceive or SendAndReceiveEx, and
 * CheckAnswer maps the front end's HJER02 code to -1. Exchange fills bank-head fields for keys
 * starting 'A' to 'E' and packs header, record and extra pairs into a trade packet. It finds the
 * route by the packet's command id, sends behind a wait cursor, rejects answers with nothing in
 * them, then copies the header out and unpacks the record. The state is shared: reqHead,
 * bankHeadTemplate, sessionInfo, and the Ex handler set by SetExHandler.
 */
#include "TranHandler.h"

#include "BankHead.h"
#include "CConnectPointSync.h"
#include "CTradePacket.h"
#include "CommUi.h"
#include "Logger.h"
#include "RefusalLog.h"
#include "ReqHead.h"
#include "SessionInfo.h"
#include "SessionValues.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace {

// Handler used by the Ex path. It stays null until SetExHandler is called and is reset by that
// handler's destructor, so later Ex calls find no route (FindRoute returns null for a null
// handler) and fail with -2.
CTranHandler* g_exHandler = nullptr;

const char* const kHjer02Text = "前置机连接服务器失败！";

// Keys beginning 'A' to 'E' are bank-side and carry a bank head; any other first character, for
// example 'G', is treated as an exchange key.
bool IsBankSideKey(char first)
{
    return first >= 'A' && first <= 'E';
}

// An answer that carries nothing to read: no body (or only NUL bytes) and no
// parameters.  A bank-side answer lives in its body, so its header alone is
// not an answer (unless it names the front end's own failure, HJER02); an
// exchange answer may be its header's return code alone.
bool IsEmptyAnswer(const CTradePacket& answer, char first, const tagRspHead& head)
{
    const std::string body = answer.GetBody();
    // A body of four NUL bytes counts as empty, while a single parameter or any non-NUL byte makes
    // the answer non-empty.
    if (body.find_first_not_of('\0') != std::string::npos || answer.ParameterCount() != 0)
        return false;
    const std::string code = GetRspReturnCode(head);
    // A bank-side header naming HJER02 is not empty, so it reaches CheckAnswer to be reported. For
    // an exchange key, any return code at all is enough.
    return IsBankSideKey(first) ? code != "HJER02" : code.empty();
}

// Shows the wait cursor for the lifetime of the object and ends it on every path out of the scope.
// The user interface is looked up again in each call, so a null CCommUi skips either step.
struct WaitCursor {
    WaitCursor()
    {
        if (CCommUi* ui = CCommUi::Get())
            ui->BeginWaitCursor();
    }
    ~WaitCursor()
    {
        if (CCommUi* ui = CCommUi::Get())
            ui->EndWaitCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

// Default unpackers do nothing and return 0. Exchange ignores Unpack's result.
int tagRsp::UnpackPairs(CPairPacket&)
{
    return 0;
}

int tagRsp::Unpack(CTradePacket&)
{
    return 0;
}

CTranHandler::CTranHandler() = default;

CTranHandler::~CTranHandler()
{
    // Only clears the Ex handler if it is this one, so destroying some other handler leaves
    // SetExHandler's choice in place.
    if (g_exHandler == this)
        g_exHandler = nullptr;
}

// Order matters: the comm handler is stored before the virtual InitNotifyLists hook runs, and the
// request header is reset last.
void CTranHandler::Init(CommHandler::CCommHandler* commHandler)
{
    m_commHandler = commHandler;
    InitNotifyLists();
    ResetReqHead();
}

void CTranHandler::ClearRoutes()
{
    m_routes.clear();
}

void CTranHandler::InitNotifyLists()
{
}

void CTranHandler::SetRoute(const std::string& key, CConnectPointSync* point)
{
    // A second call with the same key replaces the earlier point. The pointer is not owned.
    m_routes[key] = point;
}

// A list is made once per id; later calls return the same one. It lives as long as the handler,
// because the map owns it.
CNotifyWndList* CTranHandler::CreateNotifyList(int notifyId)
{
    auto& slot = m_notify[notifyId];
    if (!slot)
        slot = std::make_unique<CNotifyWndList>();
    return slot.get();
}

// Returns null for a null handler or for an id with no list.
CNotifyWndList* CTranHandler::GetNotifyWnds(const CTranHandler* handler, int notifyId)
{
    if (!handler)
        return nullptr;
    auto it = handler->m_notify.find(notifyId);
    return it == handler->m_notify.end() ? nullptr : it->second.get();
}

CConnectPointSync* CTranHandler::FindRoute(const CTranHandler* handler, const std::string& key)
{
    if (!handler)
        return nullptr;
    auto it = handler->m_routes.find(key);
    return it == handler->m_routes.end() ? nullptr : it->second;
}

// The counter is incremented first, so a counter of 0 yields "00000001" and one of 255 yields
// "00000100". Lowercase hex is padded to 8 digits, and the 24-byte buffer holds all 16 digits of
// the largest value.
std::string CTranHandler::NextSerialNo()
{
    ++sessionInfo.serialCounter;
    char buf[24];
    std::snprintf(buf, sizeof buf, "%08" PRIx64, sessionInfo.serialCounter);
    return buf;
}

void CTranHandler::SetExHandler(CTranHandler* handler)
{
    g_exHandler = handler;
}

int CTranHandler::Exchange(tagRsp& rsp, CTranHandler* handler, tagReq& req, tagRspHead& rspHead,
                           unsigned int timeout, const ExtraPairs* extras)
{
    // The key was written into the shared reqHead by TranRequest or TranRequestEx before this
    // call.
    const char first = reqHead.commandKey[0];
    if (IsBankSideKey(first)) {
        // a custody key with no signed firm keeps the template's account
        std::string account;
        // When HeadAccount gives no account, the template keeps the account the previous request
        // set.
        if (SessionValues::HeadAccount(first, account))
            bankHeadTemplate.SetSessionHeadField(account);
        // The bank head is copied after the template is updated, so the request carries this
        // call's account.
        if (BankHead* head = req.GetBankHead())
            BankHead::CopySessionFields(*head);
    }

    // The header goes in before Pack, and extra pairs are added only after the record is packed.
    CTradePacket request;
    request.SetHeader(reqHead);
    req.Pack(request);
    if (extras) {
        for (const auto& kv : *extras)
            request.AddParameter(kv.first, kv.second);
    }

    // The route is chosen by the packed packet's command id. A missing handler or key returns the
    // code the logger gives back for -2.
    CConnectPointSync* point = FindRoute(handler, request.GetCmdID());
    if (!point)
        return CSingleton<CLogger>::Instance()->Log("CTranHandler::Exchange", __LINE__, E_ERROR, -2,
                                                    "%s not sent: no route for the command key",
                                                    request.GetCmdID().c_str());

    CTradePacket answer;
    int result = 0;
    {
        // The cursor covers only the blocking send-and-receive and ends before any answer is
        // checked.
        WaitCursor wait;
        result = point->SendPacket(request, answer, timeout);
    }
    // A point's failure code passes through unchanged, and rspHead keeps whatever the caller held
    // (zeroed by TranRequest).
    if (result != 0)
        return result;
    tagRspHead head;
    answer.GetHeader(head);
    // On an empty answer, rspHead is not written and the record is not unpacked.
    if (IsEmptyAnswer(answer, first, head)) {
        CSingleton<CLogger>::Instance()->Log("CTranHandler::Exchange", __LINE__, E_ERROR, kEmptyAnswer,
                                             "the answer to %s is empty (body of %u bytes, no parameters)",
                                             request.GetCmdID().c_str(), answer.GetBodyLength());
        return kEmptyAnswer;
    }
    // The header is copied out before the record unpacks itself.
    rspHead = head;
    rsp.Unpack(answer);
    return 0;
}

int CTranHandler::SendAndReceive(tagRsp& rsp, CTranHandler* handler, tagReq& req, tagRspHead& rspHead,
                                 unsigned int timeout)
{
    return Exchange(rsp, handler, req, rspHead, timeout, nullptr);
}

int CTranHandler::SendAndReceiveEx(tagRsp& rsp, tagReq& req, tagRspHead& rspHead, unsigned int timeout,
                                   const ExtraPairs& extras)
{
    return Exchange(rsp, g_exHandler, req, rspHead, timeout, &extras);
}

int CTranHandler::CheckAnswer(int result, const tagRspHead& rspHead)
{
    // A failed exchange keeps its own code, and only a successful one whose return code is HJER02
    // becomes -1. For example, -2 stays -2, and 0 with HJER02 gives -1 after the report.
    if (result != 0 || GetRspReturnCode(rspHead) != "HJER02")
        return result;
    ReportHjer02();
    return -1;
}

void CTranHandler::ReportHjer02()
{
    LogRefusal("HJER02", kHjer02Text);
    if (CCommUi* ui = CCommUi::Get())
        ui->ShowPrompt(kHjer02Text, CCommUi::kIconError, true);
}

int CTranHandler::TranRequest(tagRspHead& rspHead, CTranHandler* handler, const std::string& key, tagReq& req,
                              tagRsp& rsp)
{
    // Zeroed first, so a failure leaves no stale header behind.
    std::memset(&rspHead, 0, sizeof rspHead);
    SetReqHeadCommandKey(key);
    SetReqHeadSerialNo(NextSerialNo());
    // A time-out of zero or less falls back to 60; for example, a value of 30 is kept.
    const int timeout = sessionInfo.requestTimeout > 0 ? sessionInfo.requestTimeout : 60;
    const int result = SendAndReceive(rsp, handler, req, rspHead, static_cast<unsigned int>(timeout));
    return CheckAnswer(result, rspHead);
}

int CTranHandler::TranRequestEx(tagRspHead& rspHead, const std::string& key, tagReq& req, tagRsp& rsp,
                                const ExtraPairs& extras)
{
    std::memset(&rspHead, 0, sizeof rspHead);
    SetReqHeadCommandKey(key);
    SetReqHeadSerialNo(NextSerialNo());
    const int timeout = sessionInfo.requestTimeout > 0 ? sessionInfo.requestTimeout : 60;
    const int result = SendAndReceiveEx(rsp, req, rspHead, static_cast<unsigned int>(timeout), extras);
    return CheckAnswer(result, rspHead);
}
