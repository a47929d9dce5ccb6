#pragma once

#include <functional>

// The order in which the program goes down once its event loop has ended: what sends or works on its own
// stops, the window goes, the run is marked clean, every start is joined, the jobs and the telephone stop,
// the plugins leave, and a new copy starts when one was asked for. Each step may be empty. GUI thread.
namespace kelvane::ui {

struct ShutdownSteps {
    std::function<void()> stopTelemetry;
    std::function<void()> takeWindow;       // the incubator's object belongs to the program from here
    std::function<void()> endProviderTests;  // the alive flag goes false
    std::function<void()> markCleanExit;
    // Nothing stops while a start still runs against it: the engine start thread, then the telephone's
    // restart thread.
    std::function<void()> joinEngineStart;
    std::function<void()> joinTelephoneRestart;
    std::function<void()> stopNotifying;  // the interface registry's withdrawals that follow emit nothing
    std::function<void()> deleteWindow;
    std::function<void()> deleteSplash;
    std::function<void()> stopJobs;
    std::function<void()> stopEngine;  // every call hung up, every recording finished
    std::function<void()> clearThreadPool;
    std::function<void()> leavePlugins;
    // Threads the program detached (provider tests, telemetry and feedback sends), waited for, bounded,
    // before the services they use are destroyed.
    std::function<void()> waitForDetachedThreads;
    std::function<void()> relaunch;
};

void shutDown(const ShutdownSteps& steps);

}  // namespace kelvane::ui
