#include "frontsim/HandlerTable.h"

namespace frontsim {

void HandlerTable::SetBusiness(const std::string& key, Handler h)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_business[key] = std::move(h);
}

bool HandlerTable::HasBusiness(const std::string& key) const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_business.count(key) != 0;
}

void HandlerTable::SetScript(const std::string& key, Handler h)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_scripts[key] = std::move(h);
}

void HandlerTable::SetFallback(Handler h)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_fallback = std::move(h);
}

void HandlerTable::ClearScripts()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_scripts.clear();
}

void HandlerTable::ClearAll()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_scripts.clear();
    m_business.clear();
    m_fallback = nullptr;
}

HandlerTable::Handler HandlerTable::Find(const std::string& key) const
{
    std::lock_guard<std::mutex> g(m_lock);
    if (auto it = m_scripts.find(key); it != m_scripts.end())
        return it->second;
    if (auto it = m_business.find(key); it != m_business.end())
        return it->second;
    return m_fallback;
}

} // namespace frontsim
