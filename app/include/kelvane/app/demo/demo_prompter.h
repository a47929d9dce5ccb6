#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The screenshot scenes' live prompter: lines "said" on either side and answers, fed to the prompter's
// view model as a running session would. GUI thread.
namespace kelvane::ui {

// The prompter view model's four doors, bound by start-up (setRunning, takeSaid, addAnswer, resetCall).
struct PrompterFeed {
    std::function<void(bool running)> setRunning;
    std::function<void(bool near, const QString& text, int atMs, int key)> takeSaid;
    std::function<void(const QString& text, int covers, int atMs)> addAnswer;
    std::function<void()> resetCall;
};

class DemoPrompter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application and exposed as `demoPrompter`.")

public:
    explicit DemoPrompter(PrompterFeed feed, QObject* parent = nullptr);

    Q_INVOKABLE void begins();
    // Each piece said between two `forget`s has a key of its own: 0, 1, 2, …
    Q_INVOKABLE void said(bool near, const QString& text, int atMs);
    Q_INVOKABLE void answered(const QString& text, int covers, int atMs);
    Q_INVOKABLE void forget();

private:
    PrompterFeed feed_;
    int count_ = 0;
};

}  // namespace kelvane::ui
