// CWorkThread: CThreadInferface with empty start and stop hooks.  Derived
// classes supply ThreadEntry and End; see CThreadInferface for the lifecycle
// and the rule that the most derived destructor calls StopAndJoin().
#pragma once

#include "ThreadInferface.h"

class HOBRIN_API CWorkThread : public CThreadInferface {
public:
    CWorkThread() = default;
    ~CWorkThread() override;

protected:
    void OnStart() override {}
    void OnStop() override {}
};
