// Window messages among the gold pages (all on the user-interface thread;
// WM_USER = 0x400 plus the value).  The gold handler's own messages are in
// HJMessages.h, the broadcast connection's state in NotifyTarget.h.
//
//   +22 WM_HJ_OPEN_ORDER_ENTRY       to the gold business page: open the
//                                    order entry (F2, the orders panel's
//                                    order button); WM_HJ_SHOW_ORDER_ENTRY
//                                    is the same message
//   +23 WM_HJ_STATEMENT_REMINDER     the page to itself once when it opens
//   +24 WM_HJ_CLOSE_POPUP            lParam: the pop-up id to close
//   +25 WM_HJ_GOTO_DAILY_STATEMENT   a reminder's "查看" to the page
//   +26 WM_HJ_RUN_STATEMENT_QUERY    the page to the daily statement page
//   +27 WM_HJ_SELECT_QUOTATION       the order entry to the board (0x41B)
//   +28 WM_HJ_RELOAD_CONTRACTS       the board to the order entry (0x41C)
//   +29 WM_HJ_SHOW_UNREAD_BULLETINS  the page to itself once when it opens
#pragma once

#include "NotifyTarget.h"

constexpr unsigned int WM_HJ_OPEN_ORDER_ENTRY = kWmUser + 22;
constexpr unsigned int WM_HJ_SHOW_ORDER_ENTRY = WM_HJ_OPEN_ORDER_ENTRY;
constexpr unsigned int WM_HJ_STATEMENT_REMINDER = kWmUser + 23;
constexpr unsigned int WM_HJ_CLOSE_POPUP = kWmUser + 24;
constexpr unsigned int WM_HJ_GOTO_DAILY_STATEMENT = kWmUser + 25;
constexpr unsigned int WM_HJ_RUN_STATEMENT_QUERY = kWmUser + 26;
constexpr unsigned int WM_HJ_SELECT_QUOTATION = kWmUser + 27;
constexpr unsigned int WM_HJ_RELOAD_CONTRACTS = kWmUser + 28;
constexpr unsigned int WM_HJ_SHOW_UNREAD_BULLETINS = kWmUser + 29;
