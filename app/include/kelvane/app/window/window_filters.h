#pragma once

#include <QObject>
#include <QQmlIncubator>
#include <QString>

#include <functional>

class QQuickWindow;

// The small pieces the window's start is made of: three event filters for the application and the
// incubator that builds the main window in slices. GUI thread; none of them ever consumes an event.
namespace kelvane::ui {

// Runs its function, once, when a window other than the splash is first exposed.
class TakesTheSplashAway : public QObject {
    Q_OBJECT

public:
    TakesTheSplashAway(QQuickWindow* splash, std::function<void()> close, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QQuickWindow* splash_;
    std::function<void()> close_;
};

// Runs its function on every quit event of the application.
class LeavesWhenAsked : public QObject {
    Q_OBJECT

public:
    explicit LeavesWhenAsked(std::function<void()> leaving, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> leaving_;
};

// Hands the target of a call link the desktop opens with the program to its function.
class AnswersALink : public QObject {
    Q_OBJECT

public:
    explicit AnswersALink(std::function<void(const QString& target)> dial, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> dial_;
};

// Asynchronous; hands the object over once when it is ready. An error leaves the function unrun.
class PhoneIncubator : public QQmlIncubator {
public:
    explicit PhoneIncubator(std::function<void(QObject*)> built);

protected:
    void statusChanged(Status status) override;

private:
    std::function<void(QObject*)> built_;
};

}  // namespace kelvane::ui
