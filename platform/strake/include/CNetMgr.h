// CNetMgr: the process-wide network manager.  Managed objects (a connection,
// say) register their items under a key; they update single items as their
// state changes; anyone (tests, a status page) reads them back.  Everything
// is kept in memory; nothing is sent anywhere.
//
// Register(key, items): the object's item list becomes `items` (a second
//   Register replaces it).  Update(item): the item of the same instance
//   (identifier "." key) in any object takes the new value and time stamp;
//   -1 when no object has that instance.  Update(key, item) looks only in
//   that object and appends the item when it is missing there.
// SetQueryHandler(key, fn): Query(key, items) first lets fn refresh a copy of
//   the items (fn runs on the caller's thread, without the manager's lock,
//   and may call Update), stores the refreshed copy, then returns it.
// Thread-safe: any operation from any thread.  Instance() lives until exit.
#pragma once

#include "CNMO.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class CNetMgr {
public:
    using QueryHandler = std::function<int(std::vector<CNMO>& items)>;

    static CNetMgr* Instance();

    int Register(const std::string& key, const std::vector<CNMO>& items);
    int Unregister(const std::string& key);
    int Update(const CNMO& item);
    int Update(const std::string& key, const CNMO& item);
    void SetQueryHandler(const std::string& key, QueryHandler handler);
    int Query(const std::string& key, std::vector<CNMO>& items);

    bool IsRegistered(const std::string& key) const;
    // The stored items of a key (no query handler runs); empty when unknown.
    std::vector<CNMO> Items(const std::string& key) const;
    // The stored item of an instance; -1 when unknown.
    int GetItem(const std::string& instance, CNMO& item) const;
    std::vector<std::string> Keys() const;
    void Clear();

    CNetMgr(const CNetMgr&) = delete;
    CNetMgr& operator=(const CNetMgr&) = delete;

private:
    CNetMgr() = default;

    struct Object {
        std::vector<CNMO> items;
        QueryHandler handler;
    };
    mutable std::mutex m_lock;
    std::map<std::string, Object> m_objects;
};
