#pragma once

#include "call_event_log.h"
#include "switch_fixture.h"

namespace kelvane::sip::testing {

// The switch fixture with the engine's side of the calls written down.
class ObservedSwitch : public SwitchFixture {
protected:
    void SetUp() override {
        SwitchFixture::SetUp();
        backend_->setCallObserver(&events_);
    }
    void TearDown() override {
        backend_->setCallObserver(nullptr);
        SwitchFixture::TearDown();
    }

    CallEventLog events_;
};

}  // namespace kelvane::sip::testing
