#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>

#include "kelvane/core/catalogues/store_status.h"

namespace kelvane::ui {

// Whether the storage plugin's database can be used, and the user's way to have it made again. Fed with
// every status the plugin reports; the restart itself is the application's hook. GUI thread only.
class StorageViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(Problem problem READ problem NOTIFY problemChanged)
    Q_PROPERTY(bool working READ working NOTIFY problemChanged)

public:
    enum class Problem : int { None = 0, Unreadable = 1, Unusable = 2 };
    Q_ENUM(Problem)

    using Completion = std::function<void(core::StoreStatus)>;
    // Asks for the database to be made again; the completion is called once, on the GUI thread.
    using Restarter = std::function<void(Completion)>;

    explicit StorageViewModel(QObject* parent = nullptr);

    static Problem problemFor(core::StoreStatus status);

    void setRestarter(Restarter restarter);
    void setStatus(core::StoreStatus status);
    // How long a restart may stay unanswered (60 s unless a test shortens it).
    void setAnswerLimit(int ms);

    Problem problem() const { return problem_; }
    bool working() const { return working_; }

public Q_SLOTS:
    void startAgain();

Q_SIGNALS:
    void problemChanged();
    void startedAgain();

private:
    void answered(std::uint64_t request, core::StoreStatus status);
    void nothingAnswered();

    Restarter restarter_;
    Problem problem_ = Problem::None;
    bool working_ = false;
    // Each restart is numbered; only the newest one's answer counts, and only once.
    std::uint64_t asked_ = 0;
    std::uint64_t heard_ = 0;
    QTimer answerLimit_;
};

}  // namespace kelvane::ui
