/*
 * Keeps a mutex-guarded registry of request handlers keyed by string, in three tiers: scripted
 * handlers, business handlers and one fallback. Find picks a script first, then a business
 * handler, then the fallback. It copies the chosen handler out under the lock and wraps it so a
 * RequestScope for the request is alive while it runs.
 */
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
    Handler h;
    {
        std::lock_guard<std::mutex> g(m_lock);
        if (auto it = m_scripts.find(key); it != m_scripts.end())
            h = it->second;
        else if (auto it2 = m_business.find(key); it2 != m_business.end())
            h = it2->second;
        else
            h = m_fallback;
    }
    // When nothing matched and no fallback is set, the empty handler is returned unwrapped so
    // callers can test it for emptiness.
    if (!h)
        return h;
    // The request is the current one for the call (CurrentRequest).
    return [h = std::move(h)](const ShortRequest& rq, ShortAnswer& a) {
        const RequestScope scope(rq);
        h(rq, a);
    };
}

} // namespace frontsim
