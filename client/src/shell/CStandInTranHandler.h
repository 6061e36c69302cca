// CStandInTranHandler - the transaction handler of a business whose own
// handler is not built yet: a CTranHandler with its handler's name and no
// routes, so that every request it is given fails as having no route (-2).
//
// Threading: as CTranHandler.
#pragma once

#include "TranHandler.h"

#include <string>

class CStandInTranHandler : public CTranHandler {
public:
    explicit CStandInTranHandler(std::string name) : m_name(std::move(name)) {}
    const std::string& Name() const { return m_name; }
    // Init with the communication handler; logs that the business stands in.
    void Init(CommHandler::CCommHandler* commHandler) override;

private:
    std::string m_name;
};
