// HandlerTable: who answers which command key on the short routes.
//
// Two layers: business handlers (SetBusiness; the demo data set of the front
// end registers one per command key it serves) and scripts (SetScript; a test
// installs one for a case and ClearScripts removes them all), a script
// winning over a business handler of the same key.  A key with neither goes
// to the fallback (SetFallback), which by default leaves the answer as built:
// the request's header with a blank return code, no body, no parameters.
// A handler gets the decoded request and fills the answer (ShortExchange.h).
//
// Threading: every operation is safe on any thread; Find hands out a copy,
// which runs outside the table's lock.
#pragma once

#include "frontsim/ShortExchange.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace frontsim {

class HandlerTable {
public:
    using Handler = std::function<void(const ShortRequest&, ShortAnswer&)>;

    void SetBusiness(const std::string& key, Handler h);
    // Whether a business handler answers the key (scripts not counted).
    bool HasBusiness(const std::string& key) const;
    void SetScript(const std::string& key, Handler h);
    void SetFallback(Handler h);
    void ClearScripts();
    void ClearAll();
    // The handler for `key`: script, business handler or fallback (may be
    // empty when no fallback is set); the request it is called with is the
    // thread's CurrentRequest for the call.
    Handler Find(const std::string& key) const;

private:
    mutable std::mutex m_lock;
    std::map<std::string, Handler> m_business;
    std::map<std::string, Handler> m_scripts;
    Handler m_fallback;
};

} // namespace frontsim
