/*
 * Keeps every managed object as a key in one map, each holding its item list and an optional query
 * handler, all guarded by one mutex. Every method takes that lock for its whole body except Query,
 * which releases it while the handler runs and takes it again to store the result.
 */
#include "CNetMgr.h"

CNetMgr* CNetMgr::Instance()
{
    // A function-local static is initialised once, even with several threads calling at the same
    // time, and lives until the program exits.
    static CNetMgr instance;
    return &instance;
}

int CNetMgr::Register(const std::string& key, const std::vector<CNMO>& items)
{
    std::lock_guard<std::mutex> g(m_lock);
    // operator[] creates the object when the key is new, and only the items are replaced, so a
    // handler set earlier by SetQueryHandler survives a second Register.
    m_objects[key].items = items;
    return 0;
}

int CNetMgr::Unregister(const std::string& key)
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_objects.erase(key) ? 0 : -1;
}

int CNetMgr::Update(const CNMO& item)
{
    std::lock_guard<std::mutex> g(m_lock);
    // The map is sorted by key, so if two objects hold the same instance, only the one under the
    // lower key changes.
    for (auto& [key, obj] : m_objects) {
        for (auto& it : obj.items) {
            if (it.GetInstance() == item.GetInstance()) {
                it = item;
                return 0;
            }
        }
    }
    return -1;
}

int CNetMgr::Update(const std::string& key, const CNMO& item)
{
    std::lock_guard<std::mutex> g(m_lock);
    auto found = m_objects.find(key);
    if (found == m_objects.end())
        return -1;
    for (auto& it : found->second.items) {
        if (it.GetInstance() == item.GetInstance()) {
            it = item;
            return 0;
        }
    }
    found->second.items.push_back(item);
    return 0;
}

void CNetMgr::SetQueryHandler(const std::string& key, QueryHandler handler)
{
    std::lock_guard<std::mutex> g(m_lock);
    // Setting a handler for an unknown key creates that key with no items, so IsRegistered then
    // reports it.
    m_objects[key].handler = std::move(handler);
}

int CNetMgr::Query(const std::string& key, std::vector<CNMO>& items)
{
    // The handler is copied out so that it runs without the lock: it may call Update, which locks
    // the same non-recursive mutex and would otherwise deadlock.
    QueryHandler handler;
    {
        std::lock_guard<std::mutex> g(m_lock);
        auto found = m_objects.find(key);
        if (found == m_objects.end())
            return -1;
        items = found->second.items;
        handler = found->second.handler;
    }
    if (!handler)
        return 0;
    int r = handler(items);
    {
        std::lock_guard<std::mutex> g(m_lock);
        // The key is looked up again because it may have been unregistered while the handler ran.
        // The copy is stored whatever r is, and it overwrites changes made to this key's items in
        // the meantime, including the handler's own Update calls.
        auto found = m_objects.find(key);
        if (found != m_objects.end())
            found->second.items = items;
    }
    return r;
}

bool CNetMgr::IsRegistered(const std::string& key) const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_objects.count(key) != 0;
}

std::vector<CNMO> CNetMgr::Items(const std::string& key) const
{
    std::lock_guard<std::mutex> g(m_lock);
    auto found = m_objects.find(key);
    return found == m_objects.end() ? std::vector<CNMO>() : found->second.items;
}

int CNetMgr::GetItem(const std::string& instance, CNMO& item) const
{
    std::lock_guard<std::mutex> g(m_lock);
    for (const auto& [key, obj] : m_objects) {
        for (const auto& it : obj.items) {
            if (it.GetInstance() == instance) {
                item = it;
                return 0;
            }
        }
    }
    return -1;
}

std::vector<std::string> CNetMgr::Keys() const
{
    std::lock_guard<std::mutex> g(m_lock);
    std::vector<std::string> keys;
    for (const auto& kv : m_objects)
        keys.push_back(kv.first);
    return keys;
}

void CNetMgr::Clear()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_objects.clear();
}
