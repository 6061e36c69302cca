// The gold handler's notify ids and the window messages it sends or posts
// to the windows registered under them (WM_USER = 0x400 plus the value).
//
//   id      event                               message (kind, WPARAM)
//   0-3     spot/forward/deferred/delivery match WM_HJ_*_MATCH (send, record*)
//   4,5     spot order return, answer           WM_HJ_SPOT_ORDER (send, tagSpotOrder*)
//   6,7     forward order answer, return        WM_HJ_FORWARD_ORDER
//   8,9     deferred order return, answer       WM_HJ_DEFER_ORDER
//   10,11   delivery-application order          WM_HJ_DEFER_DELIVERY_APP_ORDER
//   12,13   neutral-warehouse order             WM_HJ_MIDDLE_APP_ORDER
//   14-23   cancellations                       WM_HJ_ORDER_CANCEL (send, const std::string* order number)
//   24      exchange bulletin                   WM_HJ_BOURSE_BULLETIN (post, new tagTNewBourseBulletin)
//   25      member bulletin                     WM_HJ_MEMBER_BULLETIN (post, new tagTNewMemberBulletin)
//   26      risk notice                         WM_HJ_RISK_NOTIFY (post, new tagTRiskNotity)
//   27      new trading day                     WM_HJ_SYS_INIT (post, 0)
//   28      system state                        WM_HJ_SYS_STAT (post, 0)
//   29-31   spot/forward/deferred quotation     WM_HJ_QUOTATION (post, quotation index)
//   32      deferred-delivery quotation         WM_HJ_DEFER_DELIVERY_QUOTATION (send, index)
//   33-35   spot/forward/deferred inst. state   WM_HJ_INST_STATE (send, index)
//   41      customer risk degree change         WM_HJ_RISK_DEGREE_CHANGE (send, tagCustRiskDegreeChange*)
//   42-46   "Req..." order broadcasts           the order messages (send)
//   47      forced logout                       WM_HJ_FORCE_LOGOUT (post, 0)
// LPARAM is always 0.  Sent records live only while the window handles the
// message.  A posted record belongs to the window it was posted to, which
// deletes it; every window gets its own copy.  A posted index is read back
// through the handler's accessors, which refuse an index that is gone.
#pragma once

#include "NotifyTarget.h"

namespace HJTranHandler {

enum ENotifyId {
    kNotifySpotMatch = 0,
    kNotifyForwardMatch = 1,
    kNotifyDeferMatch = 2,
    kNotifyDeferDeliveryAppMatch = 3,
    kNotifySpotOrderRtn = 4,
    kNotifySpotOrderRsp = 5,
    kNotifyForwardOrderRsp = 6,
    kNotifyForwardOrderRtn = 7,
    kNotifyDeferOrderRtn = 8,
    kNotifyDeferOrderRsp = 9,
    kNotifyDeferDeliveryAppOrderRtn = 10,
    kNotifyDeferDeliveryAppOrderRsp = 11,
    kNotifyMiddleAppOrderRtn = 12,
    kNotifyMiddleAppOrderRsp = 13,
    kNotifySpotOrderCancelRtn = 14,
    kNotifySpotOrderCancelRsp = 15,
    kNotifyForwardOrderCancelRtn = 16,
    kNotifyForwardOrderCancelRsp = 17,
    kNotifyDeferOrderCancelRtn = 18,
    kNotifyDeferOrderCancelRsp = 19,
    kNotifyDeferDeliveryAppOrderCancelRtn = 20,
    kNotifyDeferDeliveryAppOrderCancelRsp = 21,
    kNotifyMiddleAppOrderCancelRtn = 22,
    kNotifyMiddleAppOrderCancelRsp = 23,
    kNotifyBourseBulletin = 24,
    kNotifyMemberBulletin = 25,
    kNotifyRiskNotify = 26,
    kNotifySysInit = 27,
    kNotifySysStat = 28,
    kNotifySpotQuotation = 29,
    kNotifyForwardQuotation = 30,
    kNotifyDeferQuotation = 31,
    kNotifyDeferDeliveryQuotation = 32,
    kNotifySpotInstState = 33,
    kNotifyForwardInstState = 34,
    kNotifyDeferInstState = 35,
    kNotifyRiskDegreeChange = 41,
    kNotifyReqSpotOrder = 42,
    kNotifyReqForwardOrder = 43,
    kNotifyReqDeferOrder = 44,
    kNotifyReqDeferDeliveryAppOrder = 45,
    kNotifyReqMiddleAppOrder = 46,
    kNotifyForceLogout = 47,
    kNotifyIdCount = 49
};

} // namespace HJTranHandler

constexpr unsigned int WM_HJ_SPOT_ORDER = kWmUser + 1;
constexpr unsigned int WM_HJ_FORWARD_ORDER = kWmUser + 2;
constexpr unsigned int WM_HJ_DEFER_ORDER = kWmUser + 3;
constexpr unsigned int WM_HJ_DEFER_DELIVERY_APP_ORDER = kWmUser + 4;
constexpr unsigned int WM_HJ_MIDDLE_APP_ORDER = kWmUser + 5;
constexpr unsigned int WM_HJ_SPOT_MATCH = kWmUser + 6;
constexpr unsigned int WM_HJ_FORWARD_MATCH = kWmUser + 7;
constexpr unsigned int WM_HJ_DEFER_MATCH = kWmUser + 8;
constexpr unsigned int WM_HJ_DEFER_DELIVERY_APP_MATCH = kWmUser + 9;
constexpr unsigned int WM_HJ_ORDER_CANCEL = kWmUser + 10;
constexpr unsigned int WM_HJ_BOURSE_BULLETIN = kWmUser + 15;
constexpr unsigned int WM_HJ_MEMBER_BULLETIN = kWmUser + 16;
constexpr unsigned int WM_HJ_RISK_NOTIFY = kWmUser + 17;
constexpr unsigned int WM_HJ_SYS_INIT = kWmUser + 18;
constexpr unsigned int WM_HJ_DEFER_DELIVERY_QUOTATION = kWmUser + 19;
constexpr unsigned int WM_HJ_QUOTATION = kWmUser + 20;
constexpr unsigned int WM_HJ_INST_STATE = kWmUser + 21;
constexpr unsigned int WM_HJ_RISK_DEGREE_CHANGE = kWmUser + 31;
constexpr unsigned int WM_HJ_SYS_STAT = kWmUser + 32;
constexpr unsigned int WM_HJ_FORCE_LOGOUT = kWmUser + 34;
