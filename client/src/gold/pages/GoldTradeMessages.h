// The window messages between the gold business page, its order panel, the
// order entry and the quotation board (WM_USER = 0x400 plus the value):
//   kMsgOpenOrderEntry   +22  the orders panel's "我要报单(F2)" asks the gold
//                             page (two levels up) to show the order entry;
//                             no parameters
//   kMsgSelectQuotation  +27  the order entry asks the quotation board to
//                             select a contract's row; WPARAM a const
//                             CString* contract code valid during the call,
//                             LPARAM 0
//   kMsgReloadContracts  +28  the quotation list changed: the order entry
//                             reloads its contracts; no parameters
#pragma once

#include "HJPageMessages.h"

namespace goldtrade {
constexpr unsigned int kMsgOpenOrderEntry = WM_HJ_OPEN_ORDER_ENTRY;
constexpr unsigned int kMsgSelectQuotation = WM_HJ_SELECT_QUOTATION;
constexpr unsigned int kMsgReloadContracts = WM_HJ_RELOAD_CONTRACTS;
} // namespace goldtrade
