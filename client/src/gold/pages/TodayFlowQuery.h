// TodayFlowQuery - the bank-side query of today's deposits and withdrawals
// of the gold account ("E009", trade code 911009), without a window: the
// request, the answer and the seven cells of each grid row.
//
//   DirectionCode(position)  the direction list's position as the request's
//                            direction: 1 ("存入") "1", 2 ("取出") "2", any
//                            other (the empty item, nothing selected) " "
//   MakeRequest(account, position, req)
//       the account (field 1 of the gold sign-up) at 200 and the direction
//       at 232 of the 911009 body; the record's constructor has written the
//       bank head with trade code "911009" and business code "1101"
//   Query(handler, account, position)
//       sends "E009"; sent is false when the request call failed (prompt
//       "连接服务器失败！"); otherwise code and message are the answer's bank
//       head return code and message (blanks trimmed) for CheckRspCode, and
//       rows the grid rows of the answer
//   FlowCells(rows, i)  row i of the answer (261 bytes) as the grid shows it,
//       each field trimmed of blanks:
//         [0, 32)    银行帐号    MaskAccountNo
//         [92, 100)  交易日期    FormatDate8
//         [100, 115) 发生金额    hundredths: FormatScaled (2 decimals), then
//                                FormatMoney
//         [115, 131) 银行流水号  as received
//         [131, 151) 资金方向    as received
//         [151, 161) 出入金状态  as received
//         [181, 201) 处理状态    as received
//       The other bytes of the row are not read.
//
// Threading: user-interface thread (Query blocks it while "E009" runs).
#pragma once

#include "CString.h"

#include <array>
#include <string>
#include <vector>

class CTranHandler;
class GoldFlowRows;
struct tagReq911009;

namespace hjflow {

inline constexpr int kFlowColumns = 7;
using FlowRow = std::array<CString, kFlowColumns>;

struct FlowAnswer {
    bool sent = false;
    std::string code;
    std::string message;
    std::vector<FlowRow> rows;
};

std::string DirectionCode(int position);
void MakeRequest(const std::string& account, int position, tagReq911009& req);
FlowRow FlowCells(const GoldFlowRows& rows, int index);
FlowAnswer Query(CTranHandler* handler, const std::string& account, int position);

} // namespace hjflow
