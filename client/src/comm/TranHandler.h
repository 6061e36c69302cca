// CTranHandler: the base of the business transaction handlers, with the
// record bases tagReq and tagRsp.
//
// A handler routes 4-character command keys to short connection points (not
// owned; setting a key again replaces it) and keeps notify lists, one
// CNotifyWndList per notify id (owned).  Its static request call carries one
// request record to the server and one answer record back on the calling
// (user-interface) thread, behind the wait cursor (CCommUi).
//
// TranRequest(rspHead, handler, key, req, rsp):
//   the key goes into the request header's commandKey, NextSerialNo into
//   serialNo (first 8 characters), then SendAndReceive with
//   sessionInfo.requestTimeout.  Results: 0 an answer came back (the caller
//   checks the business code); -1 the exchange succeeded but the answer
//   header's return code, trimmed, is "HJER02" (ReportHjer02: logged, and
//   the prompt "前置机连接服务器失败！" shown, error icon, OK only); -2 the key
//   has no route; any other value is the connection point's failure result
//   (-1 for a connect failure); kEmptyAnswer (-3) an answer came back with
//   nothing in it (no body or only NUL bytes, no parameters and, for an
//   exchange key, no return code): it is logged, the answer record is not unpacked, and the page
//   reports it as a request that failed.  rspHead is zeroed before anything
//   else.
// SendAndReceive(rsp, handler, req, rspHead, timeout):
//   by the first character of commandKey the bank-head template's account
//   field takes the business's account (SessionValues::HeadAccount: 'A' fund
//   sign-up, 'B' wealth sign-up, 'C' HeadCode of the first custody account,
//   'D' mgmtAccount, 'E' gold sign-up; first 8 bytes; a custody key while no
//   firm is signed leaves the template's account as the request before set
//   it) and the request's bank head (tagReq::GetBankHead) copies the
//   template's session fields; other keys leave the request untouched.  Then
//   a trade packet gets the header and the record's Pack, its command id
//   picks the route (-2, logged, without one), the point exchanges; on 0 the
//   answer header is copied out and the answer record unpacks itself.
// TranRequestEx / SendAndReceiveEx: the same with extra key/value pairs added
//   after Pack, routed through the handler given to SetExHandler (the gold
//   handler); -2 when none is set.
// NextSerialNo: increments sessionInfo.serialCounter and gives it as
//   lowercase hex, at least 8 digits.
//
// Threading: routes and the request state belong to the user-interface
// thread; the notify lists may be read from any thread (CNotifyWndList).
#pragma once

#include "NotifyWndList.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PacketHead.h"

class CConnectPointSync;
class CPairPacket;
class CTradePacket;
struct BankHead;

namespace CommHandler {
class CCommHandler;
}

struct tagReq {
    virtual ~tagReq() = default;
    // Writes the record into the request packet.
    virtual void Pack(CTradePacket& packet) = 0;
    // The bank head at the start of a bank-side record's body; null for gold
    // exchange records.
    virtual BankHead* GetBankHead() { return nullptr; }
};

struct tagRsp {
    virtual ~tagRsp() = default;
    virtual int UnpackPairs(CPairPacket& packet);
    virtual int Unpack(CTradePacket& packet);
};

class CTranHandler {
public:
    using ExtraPairs = std::vector<std::pair<std::string, std::string>>;
    static constexpr int kEmptyAnswer = -3;

    CTranHandler();
    CTranHandler(const CTranHandler&) = delete;
    CTranHandler& operator=(const CTranHandler&) = delete;
    virtual ~CTranHandler();

    virtual void Init(CommHandler::CCommHandler* commHandler);
    virtual void ClearRoutes();
    virtual void InitNotifyLists();

    CommHandler::CCommHandler* GetCommHandler() const { return m_commHandler; }
    void SetRoute(const std::string& key, CConnectPointSync* point);
    std::size_t RouteCount() const { return m_routes.size(); }

    static CConnectPointSync* FindRoute(const CTranHandler* handler, const std::string& key);
    static std::string NextSerialNo();
    static int SendAndReceive(tagRsp& rsp, CTranHandler* handler, tagReq& req, tagRspHead& rspHead,
                              unsigned int timeout);
    static int TranRequest(tagRspHead& rspHead, CTranHandler* handler, const std::string& key, tagReq& req,
                           tagRsp& rsp);
    static int TranRequestEx(tagRspHead& rspHead, const std::string& key, tagReq& req, tagRsp& rsp,
                             const ExtraPairs& extras);
    static int SendAndReceiveEx(tagRsp& rsp, tagReq& req, tagRspHead& rspHead, unsigned int timeout,
                                const ExtraPairs& extras);
    static void SetExHandler(CTranHandler* handler);
    // The front end's own failure ("HJER02" in the answer header): logged
    // with the command key (RefusalLog.h) and shown as "前置机连接服务器失败！"
    // (error icon, OK only).
    static void ReportHjer02();

    static CNotifyWndList* GetNotifyWnds(const CTranHandler* handler, int notifyId);

protected:
    // Makes (or keeps) the list of a notify id.
    CNotifyWndList* CreateNotifyList(int notifyId);

private:
    static int Exchange(tagRsp& rsp, CTranHandler* handler, tagReq& req, tagRspHead& rspHead, unsigned int timeout,
                        const ExtraPairs* extras);
    static int CheckAnswer(int result, const tagRspHead& rspHead);

    std::map<std::string, CConnectPointSync*> m_routes;
    CommHandler::CCommHandler* m_commHandler = nullptr;
    std::map<int, std::unique_ptr<CNotifyWndList>> m_notify;
};
