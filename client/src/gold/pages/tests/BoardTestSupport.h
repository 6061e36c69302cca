// Helpers of the quotation board's window tests: the gold handler filled
// with the demo contracts and the trade-state table, the windowing layer as
// the handler's notify target, quotation and state broadcasts built by hand,
// and an application folder holding Config.ini and the shipped
// QueryConfig\Quotation.ini.
#pragma once

#include "CHJTranHandler.h"
#include "CWnd.h"
#include "NotifyTarget.h"
#include "ShellWindowTestSupport.h"

#include "CBroadcastPacket.h"

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace boardtest {

// The layer's own SendMessage and PostMessage over window handles.
class WndTarget : public CNotifyTarget {
public:
    std::intptr_t Send(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        return ::SendMessage(wnd, message, wParam, lParam);
    }
    bool Post(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        return ::PostMessage(wnd, message, wParam, lParam) != FALSE;
    }
};

// code, name, market
inline const std::vector<std::vector<std::string>>& DemoContracts()
{
    static const std::vector<std::vector<std::string>> rows = {
        {"Au99.99", "黄金99.99", "00"}, {"Au99.95", "黄金99.95", "00"}, {"Ag99.9", "白银99.9", "00"},
        {"Au(T+5)", "黄金T+5", "01"},   {"Au(T+D)", "黄金延期", "02"},   {"Ag(T+D)", "白银延期", "02"},
        {"mAu(T+D)", "迷你黄金延期", "02"},
    };
    return rows;
}

// Empties the handler's caches and loads the demo contracts and states.
inline void FillHandler()
{
    theHJTranHandler.InitNotifyLists();
    theHJTranHandler.ClearCaches();
    std::vector<ProdInfo> products;
    for (const auto& r : DemoContracts()) {
        ProdInfo p;
        p.prod_code = r[0];
        p.prod_name = r[1];
        p.market_id = r[2];
        products.push_back(p);
    }
    theHJTranHandler.LoadProducts(products);
    theHJTranHandler.LoadCodeItems({{"b_inst_stat", "0", "开盘"}, {"b_inst_stat", "2", "连续交易"}}, true);
}

// A plain quotation broadcast of the contract's market with these fields.
inline void Quote(const std::string& code, const std::map<std::string, std::string>& fields)
{
    std::string api = "onRecvSpotQuotation";
    for (const auto& r : DemoContracts())
        if (r[0] == code && r[2] == "01")
            api = "onRecvForwardQuotation";
        else if (r[0] == code && r[2] == "02")
            api = "onRecvDeferQuotation";
    CBroadcastPacket p(api.c_str());
    p.AddParameter("instID", code);
    p.AddParameter("name", std::string("n"));
    for (const auto& [key, value] : fields)
        p.AddParameter(key.c_str(), value);
    theHJTranHandler.OnRecvPacket(p);
}

inline void State(const std::string& code, const std::string& state)
{
    CBroadcastPacket p("onRecvRtnDeferInstStateUpdate");
    p.AddParameter("instID", code);
    p.AddParameter("tradeState", state);
    theHJTranHandler.OnRecvPacket(p);
}

// Config.ini with the user's and the default list; the shipped column file.
inline void WriteAppFiles(const shellwin::AppFolder& app, const std::string& userList, const std::string& defaultList)
{
    app.Write("Config.ini", "[Info]\r\nHJ.user_quotation=" + userList + "\r\nHJ.default_quotation=" + defaultList +
                                "\r\n");
    std::error_code ec;
    std::filesystem::create_directories(app.File("QueryConfig"), ec);
    std::filesystem::copy_file(std::filesystem::path(QUORIN_CLIENT_APP_DIR) / "QueryConfig" / "Quotation.ini",
                               app.File("QueryConfig/Quotation.ini"),
                               std::filesystem::copy_options::overwrite_existing, ec);
}

inline std::string Cell(CListCtrl& list, int row, int col) { return list.GetItemText(row, col).GetString(); }

} // namespace boardtest
