// Helpers of the shell's tests: a log sink that collects the logger's lines
// for the life of the object, and GBK-aware printing of strings.
#pragma once

#include "Config.h"
#include "Logger.h"
#include "Subscriber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace shelltest {

// Registers itself with the logger singleton for as long as it lives and keeps each line the
// logger delivers, so a test can compare Lines().size() before and after a call to count only the
// lines that call produced.
class LogSink : public CSubscriber {
public:
    LogSink()
    {
        CConfigImpl cfg;
        cfg.SetProperty("type", "sink");
        cfg.SetProperty("sink.device", "netlog");
        cfg.SetProperty("sink.level",
                        std::vector<std::string>{"E_CRITICAL", "E_ERROR", "E_WARNING", "E_NOTICE", "E_SYSINFO",
                                                 "E_PROINFO", "E_APPINFO", "E_DEBUG"});
        CLogger* logger = CSingleton<CLogger>::Instance();
        // Finish() comes before Initial() so the singleton restarts with this configuration
        // whatever an earlier test left running; the EXPECTs mark a failed start as a test failure
        // without stopping the constructor.
        logger->Finish();
        EXPECT_EQ(0, logger->Initial(&cfg));
        EXPECT_EQ(0, logger->Start());
        EXPECT_TRUE(logger->RegisterNetLog(this));
    }
    ~LogSink() override
    {
        CLogger* logger = CSingleton<CLogger>::Instance();
        // Unregistering comes before Finish so the logger holds no pointer to this object once it
        // is destroyed.
        logger->UnRegisterNetLog(this);
        logger->Finish();
    }
    // Copying is deleted because the logger holds this object's address.
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

    void Notify(const std::string& line) override
    {
        // m_lock guards m_lines so Notify can run alongside the readers below.
        std::lock_guard<std::mutex> g(m_lock);
        m_lines.push_back(line);
    }
    // Returns a copy, so callers walk the lines without holding the lock.
    std::vector<std::string> Lines()
    {
        std::lock_guard<std::mutex> g(m_lock);
        return m_lines;
    }
    bool Contains(const std::string& part)
    {
        const auto lines = Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    // Ends every line with a newline; used as the message of a failed expectation.
    std::string All()
    {
        std::string out;
        for (const auto& l : Lines())
            out += l + "\n";
        return out;
    }

private:
    std::mutex m_lock;
    std::vector<std::string> m_lines;
};

} // namespace shelltest
