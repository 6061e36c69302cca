// CAction: the stage of a startable object: 0 created, 1 initialised, 2
// running, 3 stopping or stopped, 4 finished.  Read from any thread.
#pragma once

#include <atomic>

class CAction {
public:
    enum { STAGE_CREATED = 0, STAGE_INIT = 1, STAGE_RUNNING = 2, STAGE_STOPPING = 3, STAGE_FINISHED = 4 };

    CAction() = default;
    CAction(const CAction&) = delete;
    CAction& operator=(const CAction&) = delete;
    virtual ~CAction() = default;

    int GetStage() const { return m_stage.load(); }

protected:
    void SetStage(int stage) { m_stage.store(stage); }

private:
    std::atomic<int> m_stage{STAGE_CREATED};
};
