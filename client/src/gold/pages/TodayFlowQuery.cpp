/*
 * Builds the 911009 request for today's bank-side deposits and withdrawals, sends it, and turns
 * the answer into grid rows. Query fills the request through MakeRequest and sends it through
 * CTranHandler::TranRequest. Only when that call returns 0 does it read the bank head's code and
 * message and convert each answer row with FlowCells. FlowCells reads its fixed-width fields
 * through Cell.
 */
#include "TodayFlowQuery.h"

#include "GoldBankRecords.h"
#include "GoldTextFunctions.h"
#include "MoneyFormat.h"
#include "ReqHead.h"
#include "TextFormat.h"
#include "TranHandler.h"

namespace hjflow {

namespace {

CString Cell(const GoldFlowRows& rows, int index, std::size_t offset, std::size_t width)
{
    const std::string field = rows.Field(index, offset, width);
    return TrimmedString(field, static_cast<int>(field.size()));
}

} // namespace

std::string DirectionCode(int position)
{
    switch (position) {
    case 1:
        return "1";
    case 2:
        return "2";
    default:
        return " ";
    }
}

void MakeRequest(const std::string& account, int position, tagReq911009& req)
{
    req.SetAccount(account);
    gold::PutFixed(req.body.flag, sizeof req.body.flag, DirectionCode(position));
}

FlowRow FlowCells(const GoldFlowRows& rows, int index)
{
    FlowRow cells;
    cells[0] = MaskAccountNo(Cell(rows, index, 0, 32));
    cells[1] = FormatDate8(Cell(rows, index, 92, 8));
    cells[2] = FormatMoney(FormatScaled(Cell(rows, index, 100, 15), 2, 0), false);
    cells[3] = Cell(rows, index, 115, 16);
    cells[4] = Cell(rows, index, 131, 20);
    cells[5] = Cell(rows, index, 151, 10);
    cells[6] = Cell(rows, index, 181, 20);
    return cells;
}

FlowAnswer Query(CTranHandler* handler, const std::string& account, int position)
{
    tagReq911009 req;
    MakeRequest(account, position, req);
    tagRsp911009 rsp;
    tagRspHead head;
    FlowAnswer a;
    // A failed send returns the answer with sent false, an empty code and no rows, so the caller
    // can tell a connection failure from a bank return code.
    if (CTranHandler::TranRequest(head, handler, "E009", req, rsp) != 0)
        return a;
    a.sent = true;
    const std::string code = BankHead::GetReturnCode(rsp.head);
    const std::string message = BankHead::GetReturnMessage(rsp.head);
    a.code = TrimmedString(code, static_cast<int>(code.size())).Str();
    a.message = TrimmedString(message, static_cast<int>(message.size())).Str();
    // An answer with zero rows leaves the row list empty while sent stays true.
    for (int i = 0; i < rsp.RowCount(); ++i)
        a.rows.push_back(FlowCells(rsp, i));
    return a;
}

} // namespace hjflow
