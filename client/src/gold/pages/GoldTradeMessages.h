// The window messages between the gold business page, its order panel, the
// order entry and the quotation board (WM_USER = 0x400 plus the value):
//   kMsgOpenOrderEntry   +22  the orders panel's "我要报单(F2)" asks the gold
//                             page (two levels up) to show the order entry;
//                             no parameters
//   kMsgSelectQuotation  +27  the order entry asks the quotation board to
//                             select a contract's row; WPARAM a const char*
//                             contract code valid during the call, LPARAM 0
//   kMsgReloadContracts  +28  the quotation list changed: the order entry
//                             reloads its contracts; no parameters
#pragma once

#include "NotifyTarget.h"

namespace goldtrade {
constexpr unsigned int kMsgOpenOrderEntry = kWmUser + 22;
constexpr unsigned int kMsgSelectQuotation = kWmUser + 27;
constexpr unsigned int kMsgReloadContracts = kWmUser + 28;
} // namespace goldtrade
