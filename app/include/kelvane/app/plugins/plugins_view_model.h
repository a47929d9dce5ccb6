#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <string>
#include <vector>

namespace kelvane::container {
class Host;
class Settings;
struct Entry;
}  // namespace kelvane::container

namespace kelvane::ui {

// The modules page: every plugin the container knows with its state, switched on and off while the program
// runs. Everything shown is read from the host at each call; the disabled list is kept in the container's
// settings document so that the choice holds at the next start. GUI thread only.
class PluginsViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(QString problem READ problem NOTIFY rowsChanged)

public:
    // Plugin id (from the registry) to a refusal, empty on success.
    using LoadHook = std::function<QString(const QString&)>;
    using IdHook = std::function<void(const QString&)>;

    explicit PluginsViewModel(QObject* parent = nullptr);

    // Both borrowed; the settings document may be null, and the disabled list then lives in memory only.
    void attach(container::Host* host, container::Settings* settings);
    void setActions(LoadHook loadLibrary, LoadHook loadInterface, IdHook withdrawInterface, IdHook afterEnabling);

    QVariantList rows() const;
    QString problem() const { return problem_; }

    // Display names of the running plugins that require this one, directly or through others.
    Q_INVOKABLE QStringList dependentsOf(const QString& id) const;
    // Display names of the plugins the registry names as suggesting this one.
    Q_INVOKABLE QStringList suggestersOf(const QString& id) const;
    Q_INVOKABLE void setEnabled(const QString& id, bool on);
    // The language changed: names and summaries are read again.
    Q_INVOKABLE void retranslated();

Q_SIGNALS:
    void rowsChanged();

private:
    bool enableOne(const std::string& id);
    void turnOff(const std::string& id);
    void forget(const std::string& id);
    void remember(const std::string& id);
    bool isDisabled(const std::string& id) const;
    QString nameOf(const std::string& id) const;
    static QString nameOf(const container::Entry& entry);
    static QString summaryOf(const container::Entry& entry);

    container::Host* host_ = nullptr;
    container::Settings* settings_ = nullptr;
    std::vector<std::string> disabled_;
    LoadHook loadLibrary_;
    LoadHook loadInterface_;
    IdHook withdrawInterface_;
    IdHook afterEnabling_;
    QString problem_;
};

}  // namespace kelvane::ui
