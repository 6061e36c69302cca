/*
 * Holds the per-thread record of the request being handled, readable names for routes and faults,
 * and header helpers for requests and answers. RequestScope sets the thread_local current request
 * for its lifetime and restores the previous one, so scopes can nest and CurrentRequest returns
 * null outside any scope.
 */
#include "frontsim/ShortExchange.h"

#include <algorithm>
#include <cstring>

namespace frontsim {

namespace {

// Each thread sees only its own request, so concurrent connections on different threads do not
// overwrite each other.
thread_local const ShortRequest* t_current = nullptr;

} // namespace

const ShortRequest* CurrentRequest()
{
    return t_current;
}

RequestScope::RequestScope(const ShortRequest& rq) : m_previous(t_current)
{
    t_current = &rq;
}

RequestScope::~RequestScope()
{
    t_current = m_previous;
}

const char* RouteName(ERoute route)
{
    switch (route) {
    case ERoute::B1C: return "B1C";
    case ERoute::B2C: return "B2C";
    case ERoute::B3C: return "B3C";
    case ERoute::B4C: return "B4C";
    case ERoute::B5C: return "B5C";
    case ERoute::B6C: return "B6C";
    }
    // Reached only for a value outside the listed enumerators.
    return "?";
}

const char* FaultName(EFault f)
{
    switch (f) {
    case EFault::None: return "None";
    case EFault::Garbage: return "Garbage";
    case EFault::CutFrame: return "CutFrame";
    case EFault::BadLengthText: return "BadLengthText";
    case EFault::LengthTooSmall: return "LengthTooSmall";
    case EFault::LengthTooLarge: return "LengthTooLarge";
    case EFault::Delay: return "Delay";
    case EFault::Close: return "Close";
    case EFault::Reset: return "Reset";
    case EFault::BadPadding: return "BadPadding";
    case EFault::UnknownFlag: return "UnknownFlag";
    case EFault::GzipCut: return "GzipCut";
    case EFault::GzipTrailing: return "GzipTrailing";
    case EFault::Hjer02: return "Hjer02";
    }
    return "?";
}

tagReqHead ShortRequest::Head() const
{
    tagReqHead h;
    packet.GetHeader(h);
    return h;
}

void ShortAnswer::SetReturnCode(const std::string& code)
{
    tagRspHead h;
    packet.GetHeader(h);
    // The field is filled with spaces first, so a short code is space-padded and an empty code
    // leaves only spaces. A code longer than the field is cut to fit before the final terminator.
    std::memset(h.returnCode, ' ', sizeof h.returnCode - 1);
    std::memcpy(h.returnCode, code.data(), std::min(code.size(), sizeof h.returnCode - 1));
    h.returnCode[sizeof h.returnCode - 1] = '\0';
    packet.SetHeader(h);
}

} // namespace frontsim
