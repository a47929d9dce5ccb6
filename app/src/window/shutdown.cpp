/*
 * Runs the shutdown steps in one fixed order and skips any that are empty.
 */
#include "kelvane/app/window/shutdown.h"

namespace kelvane::ui {

void shutDown(const ShutdownSteps& steps) {
    // The order matters: the window is taken before it is deleted, and relaunch comes last, after
    // everything else has stopped.
    for (const auto* step :
         {&steps.stopTelemetry, &steps.takeWindow, &steps.endProviderTests, &steps.markCleanExit,
          &steps.joinEngineStart, &steps.joinTelephoneRestart, &steps.stopNotifying, &steps.deleteWindow,
          &steps.deleteSplash, &steps.stopJobs, &steps.stopEngine, &steps.clearThreadPool, &steps.leavePlugins,
          &steps.waitForDetachedThreads, &steps.relaunch})
        if (*step) (*step)();
}

}  // namespace kelvane::ui
