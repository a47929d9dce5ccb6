#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// Screenshot mode: the program photographs its own windows scene by scene for the web site, then leaves. It is
// inert unless the command line names shots and a folder for them. The walk through the scenes is QML's; it
// reaches this object as the context property `shots`. GUI thread only.
namespace kelvane::ui {

// The command-line options, each the argument after the option spelled exactly (the program's name, first,
// is never an option); empty when the option is missing or last.
// "--screenshot": the scene names, split at ",", trimmed, empty ones dropped.
QStringList screenshotNames(const QStringList& arguments);
// "--screenshot-into": the folder the pictures go to.
QString screenshotIntoOption(const QStringList& arguments);
// "--screenshot-capturing": the meeting the capture scene shows under way.
QString screenshotCapturingOption(const QStringList& arguments);
// "--screenshot-content": a JSON file holding one object, what the scenes show.
QString screenshotContentOption(const QStringList& arguments);
// "--screenshot-language": the interface language of this run's pictures ("de"), whatever the profile chose.
QString screenshotLanguageOption(const QStringList& arguments);

class Screenshots : public QObject {
    Q_OBJECT
    QML_UNCREATABLE("Created by the application and exposed as `shots`.")
    Q_PROPERTY(QStringList wanted READ wanted CONSTANT)
    Q_PROPERTY(QString capturing READ capturing CONSTANT)
    Q_PROPERTY(QVariantMap content READ content CONSTANT)
    Q_PROPERTY(bool phoneBuilt READ phoneBuilt NOTIFY phoneBuiltChanged)

public:
    // Reads the content file (a warning through Qt's message handler when it cannot be read or holds no
    // object). Without names, or without a folder, nothing is wanted: a run never photographs without one.
    Screenshots(QStringList wanted, QString into, QString capturing, const QString& contentFile,
                QObject* parent = nullptr);

    QStringList wanted() const { return wanted_; }
    QString into() const { return into_; }
    QString capturing() const { return capturing_; }
    QVariantMap content() const { return content_; }
    bool phoneBuilt() const { return phoneBuilt_; }

    // The main window has been built; told once.
    void notePhoneBuilt();

    // Renders the Qt Quick window and writes it as "<into>/<name>.png", after raising it, keeping it on top
    // and letting it settle for a quarter of a second. False, with a warning saying why, for a name that is not
    // a plain file name, a window that is not a Qt Quick window, a picture of one flat colour or a failed write;
    // false without a word when nothing is wanted.
    Q_INVOKABLE bool take(const QString& name, QObject* window);

Q_SIGNALS:
    void phoneBuiltChanged();

private:
    QStringList wanted_;
    QString into_;
    QString capturing_;
    QVariantMap content_;
    bool phoneBuilt_ = false;
};

}  // namespace kelvane::ui
