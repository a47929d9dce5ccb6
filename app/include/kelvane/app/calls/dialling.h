#pragma once

#include <QObject>

namespace kelvane::ui {

// Carries the reasons a call asked for from a key, a contact or a history row was not placed, so the three
// view models that dial share one enumeration (and the interface one text per reason).
class Dialling : public QObject {
    Q_OBJECT

public:
    enum class Refusal : int {
        NotConnected = 0,   // no line is registered yet; the interface refuses before asking
        NoLine = 1,         // neither the key, contact or row nor the dial account names a line
        NothingToDial = 2,  // there is no number
        TooManyCalls = 3,   // the call controller carries as many calls as it will
        Vanished = 4,       // the line is no longer configured
    };
    Q_ENUM(Refusal)

    using QObject::QObject;
};

}  // namespace kelvane::ui
