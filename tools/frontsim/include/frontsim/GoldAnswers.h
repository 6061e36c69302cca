// GoldAnswers: the gold exchange side of the front end on the short routes --
// the gold login "8001", the logout "8002" and the base-table downloads
// "1001" (code tables), "1002" (contracts), "1004" (varieties), "1006"
// (stores) and "1007" (cities), answered from the demo data set.
//
// "8001" succeeds for any user ("00000000", rsp_msg "登录成功") with the
// session values of [GoldSession]; it carries the three base-table row lists
// (alm_code_table_list, alm_prod_code_list, alm_variety_list) when the
// client's is_down_para is "1" or its ver_num differs from the data set's
// version, and empty lists otherwise.  Every answer's return code is
// "00000000".
//
// Knobs: RefuseLogin(code, msg) answers "8001" with that code and rsp_msg;
// FailDownload(key) answers that download with "HJ000001" and rsp_msg
// "下载失败"; SetTableCopies(n) repeats the contracts and code rows n times
// (contracts get a suffix "-k" from the second copy on) for huge tables;
// SetVersion(v) changes the version the login announces.  Reset returns to
// the data set as loaded.
//
// Install registers the handlers as the business handlers of the front end's
// handler table.  Threading: every operation is safe on any thread.
#pragma once

#include "frontsim/CustomerNames.h"
#include "frontsim/GoldDemoData.h"
#include "frontsim/HandlerTable.h"

#include <mutex>
#include <set>
#include <string>

namespace frontsim {

class GoldAnswers {
public:
    explicit GoldAnswers(GoldDemoData data);

    void Install(HandlerTable& handlers);
    // The login's user_name and person who may take delivery (the data set's when empty).
    void SetCustomer(CustomerSource source);

    void RefuseLogin(const std::string& code, const std::string& msg);
    void FailDownload(const std::string& key);
    void SetTableCopies(int copies);
    void SetVersion(const std::string& version);
    void Reset();

    const GoldDemoData& Data() const { return m_data; }
    std::string Version() const;

private:
    void Login(const ShortRequest& req, ShortAnswer& answer);
    void Download(const std::string& key, ShortAnswer& answer);
    bool Failing(const std::string& key) const;

    GoldDemoData m_data;
    mutable std::mutex m_lock;   // the knobs below
    std::string m_refuseCode;
    std::string m_refuseMsg;
    std::set<std::string> m_failing;
    int m_copies = 1;
    std::string m_version;
    CustomerSource m_customer;
};

} // namespace frontsim
