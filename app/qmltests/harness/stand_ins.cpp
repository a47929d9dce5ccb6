#include "stand_ins.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QHostAddress>
#include <QTcpSocket>

#include "kelvane/ui/shell/ui_plugin_entry.h"
#include "kelvane/ui/shell/ui_plugin_loader.h"

namespace kelvane::ui::testing {

std::vector<core::PhoneButton> phoneButtonsFrom(const QVariantList& rows) {
    std::vector<core::PhoneButton> keys;
    for (const auto& value : rows) {
        const auto row = value.toMap();
        // A missing "watched" gives true; other missing keys give empty strings.
        keys.push_back({row.value("id").toString().toStdString(), row.value("title").toString().toStdString(),
                        row.value("number").toString().toStdString(), row.value("account").toString().toStdString(),
                        row.value("watched", true).toBool()});
    }
    return keys;
}

namespace {
// The constructor and destructor of Browser both walk this list, so every scheme set is unset
// again.
constexpr const char* kSchemes[] = {"http", "https", "file"};
}

Listener::Listener() {
    // Port 0 lets the system choose a free port, which port() then reports.
    if (!server_.listen(QHostAddress::LocalHost, 0)) qFatal("the test's listener did not open");
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        // Several connections can queue before the signal fires, so all are taken. Each socket is
        // deleted unread and unanswered.
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            socket->deleteLater();
            ++connections_;
        }
        Q_EMIT connectionsChanged();
    });
}

void Contributions::add(const QString& slot, const QString& id, int order, const QString& owner,
                        const QString& fixture) {
    // The set keeps each owner once, so clear() forgets each one once.
    owners_.insert(owner);
    registry_.addSlotItem(slot, id, order, owner, this->fixture(fixture), {}, {});
}

void Contributions::addWindow(const QString& id, const QString& owner, const QString& fixture) {
    owners_.insert(owner);
    // Order is fixed at 10, and the title callback returns the id. An empty fixture name passes an
    // empty QUrl.
    registry_.addWindow(id, 10, owner, [id] { return id; }, fixture.isEmpty() ? QUrl() : this->fixture(fixture), {});
}

void Contributions::clear() {
    for (const QString& owner : owners_) registry_.forget(owner);
    owners_.clear();
}

QUrl Contributions::fixture(const QString& name) const {
    // For example, prefix "qrc:/layouts-fixtures" and name "Side" give
    // "qrc:/layouts-fixtures/Side.qml".
    return QUrl(QStringLiteral("%1/%2.qml").arg(fixtures_, name));
}

Browser::Browser() {
    for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

Browser::~Browser() {
    for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void Browser::forget() {
    addresses_.clear();
    Q_EMIT addressesChanged();
}

void Browser::open(const QUrl& address) {
    addresses_.append(address.toString());
    Q_EMIT addressesChanged();
}

TestCatalogues::TestCatalogues(bool englishPlurals) {
    // The translator is installed only when asked for and when the resource loads.
    if (englishPlurals && plurals_.load(QStringLiteral(":/i18n/kelvane_en.qm")))
        QCoreApplication::installTranslator(&plurals_);
}

TestCatalogues::~TestCatalogues() {
    use(QString());
    QCoreApplication::removeTranslator(&plurals_);
}

bool TestCatalogues::use(const QString& path) {
    // The old catalogue goes first, so a failed load leaves none installed.
    if (current_) {
        QCoreApplication::removeTranslator(current_.get());
        current_.reset();
    }
    if (path.isEmpty()) return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(path)) return false;
    QCoreApplication::installTranslator(translator.get());
    current_ = std::move(translator);
    return true;
}

void contributeLoadedModules(shell::UiRegistry& registry, const std::string& directory,
                             std::initializer_list<const char*> plugins) {
    for (const char* plugin : plugins) {
        const std::string file = directory + "/" + plugin + "/" + shell::uiLibraryFileName(plugin);
        // RTLD_NOW resolves every symbol at open time, so an unresolved one fails here. The handle
        // is never closed, so the contributed code stays mapped.
        void* library = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library) qFatal("the interface module %s did not open: %s", file.c_str(), ::dlerror());
        using Entry = const shell::UiPluginEntry* (*)();
        const auto entry = reinterpret_cast<Entry>(::dlsym(library, shell::kUiEntryPointName));
        if (!entry || !entry() || !entry()->contribute) qFatal("the interface module %s has no entry", plugin);
        entry()->contribute(registry);
    }
}

}  // namespace kelvane::ui::testing
