/*
 * Serves fixed-width flow query answers for business code E009 from rows loaded out of the
 * gold.flow.today section. Answer copies the request's 200-byte head, writes a return code and
 * message into it, and appends a four-digit row count and one fixed-width record per matching row.
 * Refuse and Drop change how later requests are answered, and Requests and LastBody expose what
 * was received. Reset clears all of these but keeps the loaded rows.
 */
#include "frontsim/GoldFlowAnswers.h"

#include "frontsim/DemoData.h"
#include "frontsim/FixedFields.h"

#include <algorithm>
#include <cstdio>

namespace frontsim {

namespace {

constexpr std::size_t kHead = 200;
const char* const kSection = "gold.flow.today";

// Pads or cuts every row to exactly 8 cells, so RowBytes and Answer can index up to cell 7 without
// checks.
GoldFlowAnswers::Row SplitRow(const std::string& text)
{
    GoldFlowAnswers::Row row;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find('|', start);
        row.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    row.resize(8);
    return row;
}

} // namespace

// Rows are parsed before the lock is taken and swapped in at once; if the load fails, the previous
// rows stay.
bool GoldFlowAnswers::Load(const std::string& path)
{
    DemoData data;
    if (data.Load(path) != 0)
        return false;
    std::vector<Row> rows;
    for (int i = 1; data.Has(kSection, std::to_string(i)); ++i)
        rows.push_back(SplitRow(data.Get(kSection, std::to_string(i))));
    std::lock_guard<std::mutex> g(m_lock);
    m_rows = std::move(rows);
    return true;
}

void GoldFlowAnswers::Install(HandlerTable& handlers)
{
    handlers.SetBusiness("E009", [this](const ShortRequest& req, ShortAnswer& a) { Answer(req, a); });
}

void GoldFlowAnswers::Refuse(const std::string& code, const std::string& message)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_refuseCode = code;
    m_refuseMessage = message;
}

void GoldFlowAnswers::Drop()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_drop = true;
}

void GoldFlowAnswers::Reset()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_refuseCode.clear();
    m_refuseMessage.clear();
    m_drop = false;
    m_requests = 0;
    m_lastBody.clear();
}

int GoldFlowAnswers::Requests() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_requests;
}

std::string GoldFlowAnswers::LastBody() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_lastBody;
}

std::vector<GoldFlowAnswers::Row> GoldFlowAnswers::Rows() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_rows;
}

// Starts from a '#' filler, so bytes that no field is written to stay '#'. Cell 0, the direction,
// is not written. The last field ends at offset 201, so kRowSize must be at least that.
std::string GoldFlowAnswers::RowBytes(const Row& row)
{
    std::string r(kRowSize, '#');
    Put(r, 0, 32, row[1]);
    Put(r, 92, 8, row[2]);
    Put(r, 100, 15, row[3]);
    Put(r, 115, 16, row[4]);
    Put(r, 131, 20, row[5]);
    Put(r, 151, 10, row[6]);
    Put(r, 181, 20, row[7]);
    return r;
}

// The request is counted and stored before the drop check, so dropped requests still show up in
// Requests and LastBody.
void GoldFlowAnswers::Answer(const ShortRequest& req, ShortAnswer& a)
{
    std::lock_guard<std::mutex> g(m_lock);
    ++m_requests;
    const std::string request = req.packet.GetBody();
    m_lastBody = request;
    if (m_drop) {
        a.fault.kind = EFault::Close;
        return;
    }
    // The answer head echoes the first 200 bytes of the request, padded with spaces when the
    // request is shorter.
    std::string body(kHead, ' ');
    body.replace(0, std::min(kHead, request.size()), request, 0, std::min(kHead, request.size()));
    const bool refused = !m_refuseCode.empty();
    Put(body, 6, 6, refused ? m_refuseCode : "000000");
    Put(body, 12, 100, refused ? m_refuseMessage : "交易成功");
    std::string rows;
    int count = 0;
    if (!refused) {
        // Rows are selected by matching cell 1 against the account at request offset 200 (32 wide)
        // and cell 0 against the direction at offset 232. An empty direction matches every row.
        const std::string account = Field(request, 200, 32);
        const std::string direction = Field(request, 232, 1);
        for (const Row& row : m_rows) {
            if (row[1] != account || (!direction.empty() && row[0] != direction))
                continue;
            rows += RowBytes(row);
            ++count;
        }
    }
    // A refusal sends no rows, so its count is 0000.
    char countText[16];
    std::snprintf(countText, sizeof countText, "%04d", std::min(count, 9999));   // a four-digit field
    body += countText;
    body += rows;
    a.SetBody(body);
    a.SetReturnCode(refused ? m_refuseCode : "000000");
}

} // namespace frontsim
