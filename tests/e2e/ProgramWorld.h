// ProgramWorld - what the program-level tests share: the client's resources,
// a simulated front end on loopback with the demo data set (its addresses in
// the test's Config.ini) and one prepared client program over it.
//
//   struct World : ProgramWorld {
//       World() { StartFrontEnd(); /* install answers, fill businesses */ StartProgram(&businesses); }
//   };
//   ProgramEnvironment<World> makes one World before the first test of the
//   program and ends it after the last (the World pointer is Get()).
//
// The program is prepared (communication handler started, no window shown)
// with the services double `preparing`, which answers no modal window.
#pragma once

#include "CQuorinClientApp.h"
#include "ProgramLogin.h"
#include "ShellBusinesses.h"
#include "ShellWindowTestSupport.h"
#include "TestServices.h"
#include "frontsim/FrontSim.h"

#include <gtest/gtest.h>

#include <memory>

struct ProgramWorld {
    shellwin::AppFolder app;
    frontsim::FrontSim sim;
    ShellBusinesses businesses;
    std::unique_ptr<CQuorinClientApp> client;
    mfc::CTestServices preparing;

    void StartFrontEnd()
    {
        EXPECT_TRUE(shellwin::LoadClientResources());
        sim.UseDemoData(frontsim::DemoData::Default());
        EXPECT_EQ(sim.Start(), 0);
        EXPECT_EQ(sim.WriteConfig(app.Path() + "/"), 0);
    }
    void StartProgram(ShellBusinesses* set) { client = PrepareProgram(*set, preparing); }
    // Ends the program (what a subclass started after it ends first).
    void StopProgram()
    {
        if (client) {
            client->Shutdown();
            client.reset();
        }
    }
    ~ProgramWorld()
    {
        StopProgram();
        sim.Stop();
    }
};

template <class World>
class ProgramEnvironment : public ::testing::Environment {
public:
    static World* Get() { return s_world; }
    void SetUp() override { s_world = new World(); }
    void TearDown() override
    {
        delete s_world;
        s_world = nullptr;
    }

private:
    static inline World* s_world = nullptr;
};
