// A demo front end on a still clock, asked directly through its handler
// table: a gold request by its key and parameters, a bank-side request by its
// fixed fields.
#pragma once

#include "frontsim/DemoFrontEnd.h"
#include "frontsim/FixedFields.h"
#include "frontsim/ManageAnswers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace frontsim {

struct DemoFront {
    ManualClock clock;
    DemoFrontEnd front{DemoFrontEnd::Options{true, std::string(), false, &clock, std::string()}};

    // `calendar` (YYYYMMDDhhmmss, or none: the clock's own day) is set before
    // the data is read, so the data's day marks resolve against it.
    explicit DemoFront(const char* calendar = nullptr)
    {
        if (calendar != nullptr)
            clock.SetCalendar(calendar);
        EXPECT_EQ(front.Load(), "");
    }

    // The user id that request heads carry (blank: none), as the client that
    // sends them keeps it.
    std::string headUser;

    ShortAnswer Ask(const char* key, const std::function<void(CTradePacket&)>& fill)
    {
        ShortRequest rq;
        tagReqHead h{};
        std::memcpy(h.commandKey, key, 4);
        std::memcpy(h.userIdField, headUser.data(), std::min(headUser.size(), sizeof h.userIdField - 1));
        rq.packet.SetHeader(h);
        fill(rq.packet);
        ShortAnswer a;
        front.Sim().Handlers().Find(key)(rq, a);
        return a;
    }
    // A bank-side request: the 200-byte head, then the fields at their places.
    std::string AskBank(const char* key, std::size_t size, std::vector<std::pair<std::size_t, std::string>> fields)
    {
        std::string body(size, ' ');
        for (const auto& [at, text] : fields)
            Put(body, at, text.size(), text);
        return Ask(key, [&](CTradePacket& p) { p.SetBody(body.data(), static_cast<unsigned>(body.size())); })
            .packet.GetBody();
    }
    void LogIn(const std::string& userId)
    {
        const std::string body = AskBank("D001", 244, {{200, userId}, {212, Md5Hex("123456")}});
        ASSERT_EQ(body.substr(6, 6), "000000") << userId;
    }
};

}  // namespace frontsim
