/*
 * Holds the login-answer values in one process-wide object; each accessor takes the mutex for
 * exactly one read or one write. Two separate accessor calls may therefore see values from
 * different updates, while Get returns a copy of all values taken under a single lock.
 */
#include "HJSessionInfo.h"

HJSessionInfo hjSessionInfo;

HJSessionValues HJSessionInfo::Get() const
{
    std::lock_guard<std::mutex> g(m_lock);
    // Returns a copy of every value made under one lock, so callers can read several fields
    // together without holding the lock themselves.
    return m_values;
}

void HJSessionInfo::Set(const HJSessionValues& values)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_values = values;
}

std::string HJSessionInfo::UserId() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_values.user_id;
}

std::string HJSessionInfo::ExchDate() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_values.exch_date;
}

std::string HJSessionInfo::LastExchDate() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_values.last_exch_date;
}

std::string HJSessionInfo::SysStat() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_values.m_sys_stat;
}

std::string HJSessionInfo::LoginSerialNo() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_values.login_serial_no;
}

int HJSessionInfo::NoAffirmReportCount() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_values.no_affirm_rpt_num;
}

void HJSessionInfo::SetLastExchDate(const std::string& date)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_values.last_exch_date = date;
}

void HJSessionInfo::SetSysState(const std::string& sysStat, const std::string& exchDate)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_values.m_sys_stat = sysStat;
    m_values.exch_date = exchDate;
}

void HJSessionInfo::SetLoginSerialNo(const std::string& serialNo)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_values.login_serial_no = serialNo;
}
