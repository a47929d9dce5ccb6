#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include "kelvane/core/settings/settings_enums.h"
#include "kelvane/ui/desktop/rows.h"

// What the chosen window layout means to the interface (context name `shape`): its measures, which parts
// stand in the main window, its name. Fixed for the run: another layout needs a new start.
namespace kelvane::ui {

// Device-independent pixels unless said otherwise.
struct PhoneMetrics {
    int column = 0;  // width of the phone's column
    bool keyLetters = false;  // dial keys show their letters
    int air = 0;
    int edge = 0;
    int rowGap = 0;
    int field = 0;     // height of an input field
    int keyStrip = 0;  // width of the strip of line keys
    bool oneChipRow = false;
    bool chipsCentred = false;
    int keyColumns = 0;  // 0: line keys in a strip beside the column; else a band of that many columns under it
    int dialKey = 0;
    int dialDigit = 0;
    int cardName = 0;
    int cardPad = 0;
    int cardButton = 0;
    int cardButtonLarge = 0;
    int cardGlyph = 0;
    int cardGlyphLarge = 0;
    int keyGlyph = 0;  // share of a key its glyph takes, in percent
    int leastHeight = 0;

    bool operator==(const PhoneMetrics&) const = default;
};

PhoneMetrics metricsFor(core::Layout layout);

class PhoneShape : public QObject {
    Q_OBJECT
    Q_PROPERTY(int column READ column CONSTANT)
    Q_PROPERTY(bool keyLetters READ keyLetters CONSTANT)
    Q_PROPERTY(int air READ air CONSTANT)
    Q_PROPERTY(int edge READ edge CONSTANT)
    Q_PROPERTY(int rowGap READ rowGap CONSTANT)
    Q_PROPERTY(int field READ field CONSTANT)
    Q_PROPERTY(int keyStrip READ keyStrip CONSTANT)
    Q_PROPERTY(int keyColumns READ keyColumns CONSTANT)
    Q_PROPERTY(bool oneChipRow READ oneChipRow CONSTANT)
    Q_PROPERTY(bool chipsCentred READ chipsCentred CONSTANT)
    Q_PROPERTY(int dialKey READ dialKey CONSTANT)
    Q_PROPERTY(int dialDigit READ dialDigit CONSTANT)
    Q_PROPERTY(int cardName READ cardName CONSTANT)
    Q_PROPERTY(int cardPad READ cardPad CONSTANT)
    Q_PROPERTY(int keyGlyph READ keyGlyph CONSTANT)
    Q_PROPERTY(int cardButton READ cardButton CONSTANT)
    Q_PROPERTY(int cardButtonLarge READ cardButtonLarge CONSTANT)
    Q_PROPERTY(int cardGlyph READ cardGlyph CONSTANT)
    Q_PROPERTY(int cardGlyphLarge READ cardGlyphLarge CONSTANT)
    Q_PROPERTY(int leastHeight READ leastHeight CONSTANT)
    Q_PROPERTY(bool inAWorkspace READ inAWorkspace CONSTANT)
    Q_PROPERTY(bool toolbarIsAMenu READ toolbarIsAMenu CONSTANT)
    Q_PROPERTY(bool phoneInTheWorkspace READ phoneInTheWorkspace CONSTANT)
    Q_PROPERTY(bool hasAColumn READ hasAColumn CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString peopleWindow READ peopleWindow CONSTANT)

public:
    explicit PhoneShape(int layout, QObject* parent = nullptr);

    const PhoneMetrics& metrics() const { return metrics_; }
    int column() const { return metrics_.column; }
    bool keyLetters() const { return metrics_.keyLetters; }
    int air() const { return metrics_.air; }
    int edge() const { return metrics_.edge; }
    int rowGap() const { return metrics_.rowGap; }
    int field() const { return metrics_.field; }
    int keyStrip() const { return metrics_.keyStrip; }
    int keyColumns() const { return metrics_.keyColumns; }
    bool oneChipRow() const { return metrics_.oneChipRow; }
    bool chipsCentred() const { return metrics_.chipsCentred; }
    int dialKey() const { return metrics_.dialKey; }
    int dialDigit() const { return metrics_.dialDigit; }
    int cardName() const { return metrics_.cardName; }
    int cardPad() const { return metrics_.cardPad; }
    int keyGlyph() const { return metrics_.keyGlyph; }
    int cardButton() const { return metrics_.cardButton; }
    int cardButtonLarge() const { return metrics_.cardButtonLarge; }
    int cardGlyph() const { return metrics_.cardGlyph; }
    int cardGlyphLarge() const { return metrics_.cardGlyphLarge; }
    int leastHeight() const { return metrics_.leastHeight; }
    bool inAWorkspace() const { return inAWorkspace_; }
    bool toolbarIsAMenu() const { return toolbarIsAMenu_; }
    bool phoneInTheWorkspace() const { return phoneInTheWorkspace_; }
    bool hasAColumn() const { return hasAColumn_; }
    // The layout's text, "windows" included; "unknown" outside the enumeration.
    QString name() const;
    QString peopleWindow() const { return QStringLiteral("people"); }

    // "main" in every layout but windows, where a window stands alone (empty); the id changes nothing.
    Q_INVOKABLE QString zoneOfWindow(const QString& windowId) const;
    // layOutInRows with evened lines.
    Q_INVOKABLE QVariantMap placeInRows(const QVariantList& widths, double available, double spacing,
                                        double rowHeight, double rowSpacing) const;

private:
    int layout_;
    PhoneMetrics metrics_;
    bool inAWorkspace_ = false;
    bool toolbarIsAMenu_ = false;
    bool phoneInTheWorkspace_ = false;
    bool hasAColumn_ = false;
};

// Where a slot of the interface stands in a layout: 0 in its place in the phone, 2 inside the named window,
// other numbers elsewhere outside the phone's column.
struct SlotPlace {
    int outcome = 0;
    QString window;

    bool operator==(const SlotPlace&) const = default;
};
SlotPlace placeOfSlot(int layout, const QString& slot);
SlotPlace placeOfWindow(int layout);

// The name the window memory keys by: empty for windows, else the layout's text.
QString layoutName(core::Layout layout);
int layoutValue(core::Layout layout);

// The command that starts the program again: APPIMAGE when set and not empty; else "/usr/bin/open -n" and
// the application bundle the program lies in; else the program's own file.
struct RelaunchCommand {
    QString program;
    QStringList arguments;

    bool operator==(const RelaunchCommand&) const = default;
};
RelaunchCommand relaunchCommand();

}  // namespace kelvane::ui
