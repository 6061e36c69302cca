// AnswerBody.h - the start of a bank-side answer body: the request's
// 200-byte head copied back with the answer code at [6, 12) and the message
// at [12, 112), blank-filled to at least `size` bytes (the answers' rows
// follow the head).
#pragma once

#include "frontsim/FixedFields.h"
#include "frontsim/ShortExchange.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace frontsim {

inline std::string AnswerBody(const ShortRequest& rq, std::size_t size, const std::string& code,
                              const std::string& message)
{
    constexpr std::size_t kAnswerHead = 200;
    std::string body(std::max(size, kAnswerHead), ' ');
    const std::string request = rq.packet.GetBody();
    body.replace(0, std::min(kAnswerHead, request.size()), request, 0, std::min(kAnswerHead, request.size()));
    Put(body, 6, 6, code);
    Put(body, 12, 100, message);
    return body;
}

} // namespace frontsim
