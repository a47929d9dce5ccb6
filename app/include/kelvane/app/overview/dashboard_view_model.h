#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

#include "kelvane/core/runtime/progress_store.h"

namespace kelvane::ui {

// The first-use deeds the person has done at least once, for the overview page's lamps. The store has no
// lock, so the model and its store live on the GUI thread; a null store makes every deed undone and every
// note a no-op.
class DashboardViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    explicit DashboardViewModel(std::shared_ptr<core::ProgressStore> store, QObject* parent = nullptr);

    int revision() const { return revision_; }

    Q_INVOKABLE bool wasDone(const QString& code) const;
    Q_INVOKABLE void note(const QString& code);
    // Raises the revision once for the codes that were new and that the store kept (it keeps no more once
    // full), and logs them in one line.
    void noteAll(const QStringList& codes);

Q_SIGNALS:
    void revisionChanged();

private:
    std::shared_ptr<core::ProgressStore> store_;
    int revision_ = 0;
};

}  // namespace kelvane::ui
