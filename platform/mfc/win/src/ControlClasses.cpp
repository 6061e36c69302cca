/*
 * Maps window class names, compared without case, to factories that create the matching control
 * object. The table is seeded with the stock classes on first use and guarded by one mutex.
 * Lookups lower-case the name, and registering a null factory removes the name.
 */
#include "ControlClasses.h"

#include "CButton.h"
#include "CComboBox.h"
#include "CDateTimeCtrl.h"
#include "CEdit.h"
#include "CListBox.h"
#include "CListCtrl.h"
#include "CRichEditCtrl.h"
#include "CStatic.h"
#include "CTreeCtrl.h"

#include <cctype>
#include <map>
#include <mutex>
#include <string>

namespace mfc_win {

namespace {

std::string Lower(const char* s)
{
    // A null name becomes empty. Each byte is passed to tolower as unsigned char, which keeps
    // negative chars out of it.
    std::string out = s ? s : "";
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// One factory per control type, each returning a new default-constructed object.
template <class T>
CWnd* Make()
{
    return new T;
}

struct Table {
    std::mutex mutex;
    std::map<std::string, ControlFactory> factories = {
        {"static", &Make<CStatic>},
        {"button", &Make<CButton>},
        {"edit", &Make<CEdit>},
        {"combobox", &Make<CComboBox>},
        {"listbox", &Make<CListBox>},
        {"syslistview32", &Make<CListCtrl>},
        {"systreeview32", &Make<CTreeCtrl>},
        {"sysdatetimepick32", &Make<CDateTimeCtrl>},
        {"richedit20a", &Make<CRichEditCtrl>},
        {"richedit20w", &Make<CRichEditCtrl>},
        {"richedit50w", &Make<CRichEditCtrl>},
        {"richedit", &Make<CRichEditCtrl>},
    };
};

Table& Classes()
{
    // A function-local static, built on first use; C++ makes that initialization thread-safe.
    static Table table;
    return table;
}

} // namespace

ControlFactory FindControlClass(const char* className)
{
    Table& t = Classes();
    std::lock_guard<std::mutex> lock(t.mutex);
    // "Edit", "EDIT" and "edit" all find the same factory.
    const auto it = t.factories.find(Lower(className));
    return it != t.factories.end() ? it->second : nullptr;
}

void RegisterControlClass(const char* className, ControlFactory factory)
{
    Table& t = Classes();
    std::lock_guard<std::mutex> lock(t.mutex);
    // A null factory erases the name, which can also remove a stock class.
    if (factory)
        t.factories[Lower(className)] = factory;
    else
        t.factories.erase(Lower(className));
}

} // namespace mfc_win
