// The risk and delivery pages' readers over any answer text: the first byte
// picks the reader, the rest is the answer.  Delivery rows of a "5101" table
// always give their 20 cells and forced-liquidation rows of a "3069" list
// their 16, whatever the row holds; the trial answer and the month texts read
// without fault.
#include "FuzzCheck.h"
#include "ArrayListMsg.h"
#include "FuzzPairs.h"
#include "GoldRecords.h"
#include "GoldRiskForms.h"
#include "HashtableMsg.h"

#include "CTradePacket.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using quorin_fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace goldrisk;
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
    case 0: {
        HashtableMsg table;
        table.Parse(text);
        const auto stores = StoresOf(table);
        Check(static_cast<int>(stores.size()) == table.size());
        (void)CitiesOf(table);
        for (int r = 0; r < table.size() && r < 64; ++r)
            Check(DeliveryRowCells(table, r, stores).size() == 20);
        if (!stores.empty())
            (void)StoreNamesOfCity(stores, stores.front().city_code);
        break;
    }
    case 1: {
        ArrayListMsg list;
        list.Parse(text);
        for (int i = 0; i < list.size() && i < 64; ++i)
            if (list.IsList(i))
                Check(ForcedRowCells(list.GetValue(i)).size() == 16);
        break;
    }
    case 2: {
        CTradePacket packet;
        FillPairs(data + 1, size - 1, packet);
        tagRsp4071 trial;
        trial.Unpack(packet);
        (void)ReadTrial(trial);
        break;
    }
    default: {
        const CString month = MonthText(text, 2026, 3);
        (void)MonthDateText(CString(text.c_str()));
        (void)MonthOfText(CString(text.c_str()));
        (void)MonthDateText(month);
        (void)RiskPercentText(text);
        (void)CertTypeCodes(text);
        break;
    }
    }
    return 0;
}
