// TestServicesGTest.h - the services test double wired to GoogleTest and
// installed for the life of the object: every failure (an unexpected modal
// dialog) becomes a non-fatal test failure, and at destruction modal answers
// that no dialog consumed are reported too.  Include only from tests.
//
//   mfc::CGTestServices services;          // installed now
//   services.ScriptModal(IDD_PROMPT, IDOK);
//   ... run the code under test ...
#pragma once

#include "TestServices.h"

#include <gtest/gtest.h>

namespace mfc {

class CGTestServices : public CTestServices {
public:
    CGTestServices() : m_scope(*this)
    {
        SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    }
    ~CGTestServices() override
    {
        if (m_checkUnused && PendingModalAnswers() != 0)
            ADD_FAILURE() << PendingModalAnswers() << " scripted modal answer(s) were never used";
    }
    // Allows a test to leave scripted answers unused.
    void AllowUnusedAnswers() { m_checkUnused = false; }

private:
    CScopedServices m_scope;
    bool m_checkUnused = true;
};

} // namespace mfc
