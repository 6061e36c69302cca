// HJSessionInfo: the values kept from the gold login answer "8001" for the
// whole run, which the gold pages read (also known to them as the "tagRsp8001
// values": Rsp8001Values() is the same store).
//
//   user_id                   the gold account; the logout, the broadcast
//                             login and every gold page's requests
//   exch_date                 exchange date (yyyymmdd); replaced by each
//                             system-state broadcast
//   last_exch_date            last trading date; replaced by old_exch_date of
//                             each new-trading-day broadcast
//   m_sys_stat                system state; replaced by system-state broadcasts
//   alm_take_man_list         pick-up persons (name, certificate types, number)
//   no_affirm_rpt_num         unconfirmed daily statements
//   alm_noread_bulletin_list  unread member bulletins
//   login_serial_no           the request header's serial number of the
//                             "8001" request, compared as exact text with
//                             the forced-logout broadcast's login_seq_no
//
// The gold login writes them (user-interface thread); broadcasts change
// exch_date, last_exch_date and m_sys_stat on the broadcast connection's
// thread.  Every access takes the store's lock; Get copies all values out.
#pragma once

#include "ArrayListMsg.h"

#include <mutex>
#include <string>

struct HJSessionValues {
    std::string user_id;
    std::string exch_date;
    std::string last_exch_date;
    std::string m_sys_stat;
    ArrayListMsg alm_take_man_list;
    int no_affirm_rpt_num = 0;
    ArrayListMsg alm_noread_bulletin_list;
    std::string login_serial_no;
};

class HJSessionInfo {
public:
    HJSessionInfo() = default;
    HJSessionInfo(const HJSessionInfo&) = delete;
    HJSessionInfo& operator=(const HJSessionInfo&) = delete;

    HJSessionValues Get() const;
    void Set(const HJSessionValues& values);

    std::string UserId() const;
    std::string ExchDate() const;
    std::string LastExchDate() const;
    std::string SysStat() const;
    std::string LoginSerialNo() const;
    int NoAffirmReportCount() const;

    void SetLastExchDate(const std::string& date);
    void SetSysState(const std::string& sysStat, const std::string& exchDate);
    void SetLoginSerialNo(const std::string& serialNo);

private:
    mutable std::mutex m_lock;
    HJSessionValues m_values;
};

extern HJSessionInfo hjSessionInfo;

inline HJSessionInfo& Rsp8001Values()
{
    return hjSessionInfo;
}
