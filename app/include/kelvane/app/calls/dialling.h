#pragma once

#include <QObject>

namespace kelvane::ui {

// Carries into QML why a call asked for from a key, a contact or a history row was not placed; one refusal
// text in the interface serves every view model that dials.
class Dialling : public QObject {
    Q_OBJECT

public:
    enum class Refusal { NotConnected = 0, NoLine = 1, NothingToDial = 2, TooManyCalls = 3, Vanished = 4 };
    Q_ENUM(Refusal)
};

}  // namespace kelvane::ui
