#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QString>

#include <functional>
#include <vector>

#include "kelvane/app/sound/sound_view_model.h"

class QPainter;

namespace kelvane::ui {

// The geometry of the scrolling shapes: `count − 12` pitches across the width, so the oldest twelve
// values lie off the left edge, and the whole row slid left by `offset` between two trail steps.
struct BarGeometry {
    double pitch = 0;
    double offset = 0;
    double barWidth = 0;
};

double easeLevel(double x);
BarGeometry barGeometry(double width, int count, double progress);
// The right edge of value i; the newest stands at width − offset.
double barPosition(const BarGeometry& geometry, double width, int i, int count);
// Bars fade towards the left edge, fully opaque from 62.5 % of the width.
double barOpacity(double x, double width);

// The painted item that draws a sound view model's signal in one of seven shapes; it repaints on the
// model's `advanced`. The model is not owned: one destroyed first leaves the item painting nothing.
class SignalDrawing : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(kelvane::ui::SoundViewModel* feed READ feed WRITE setFeed NOTIFY feedChanged)
    Q_PROPERTY(Shape shape READ shape WRITE setShape NOTIFY shapeChanged)
    Q_PROPERTY(Side side READ side WRITE setSide NOTIFY sideChanged)
    Q_PROPERTY(QColor localColour READ localColour WRITE setLocalColour NOTIFY coloursChanged)
    Q_PROPERTY(QColor remoteColour READ remoteColour WRITE setRemoteColour NOTIFY coloursChanged)
    Q_PROPERTY(QColor faint READ faint WRITE setFaint NOTIFY coloursChanged)
    Q_PROPERTY(QString initials READ initials WRITE setInitials NOTIFY initialsChanged)

public:
    enum class Shape : int { Bar = 0, Upright = 1, Histogram = 2, Wave = 3, Spectrum = 4, Aurora = 5, Halo = 6 };
    Q_ENUM(Shape)
    enum class Side : int { Local = 0, Remote = 1 };
    Q_ENUM(Side)

    explicit SignalDrawing(QQuickItem* parent = nullptr);

    SoundViewModel* feed() const { return feed_; }
    Shape shape() const { return shape_; }
    Side side() const { return side_; }
    QColor localColour() const { return local_; }
    QColor remoteColour() const { return remote_; }
    QColor faint() const { return faint_; }
    QString initials() const { return initials_; }

    void setFeed(SoundViewModel* feed);
    void setShape(Shape shape);
    void setSide(Side side);
    void setLocalColour(const QColor& colour);
    void setRemoteColour(const QColor& colour);
    void setFaint(const QColor& colour);
    void setInitials(const QString& initials);
    // Milliseconds since the epoch, for the halo's rings.
    void setClock(std::function<qint64()> clock);

    // How many halo rings are alive, as of the last paint.
    int haloRings() const { return static_cast<int>(rings_.size()); }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void feedChanged();
    void shapeChanged();
    void sideChanged();
    void coloursChanged();
    void initialsChanged();

private:
    struct Ring {
        qint64 born = 0;
        bool near = true;
    };

    void paintBar(QPainter& p, double w, double h);
    void paintUpright(QPainter& p, double w, double h);
    void paintHistogram(QPainter& p, double w, double h);
    void paintWave(QPainter& p, double w, double h);
    void paintSpectrum(QPainter& p, double w, double h);
    void paintAurora(QPainter& p, double w, double h);
    void paintHalo(QPainter& p, double w, double h);
    void paintMidline(QPainter& p, double w, double h) const;
    void setColour(QColor& field, const QColor& colour);

    QPointer<SoundViewModel> feed_;
    QMetaObject::Connection repaint_;
    Shape shape_ = Shape::Bar;
    Side side_ = Side::Local;
    QColor local_{0x26, 0xA6, 0x9A};
    QColor remote_{0x5C, 0x6B, 0xC0};
    QColor faint_{128, 128, 128, 60};
    QString initials_;
    std::function<qint64()> clock_;
    double smoothNear_ = 0;
    double smoothFar_ = 0;
    double phase_ = 0;
    std::vector<Ring> rings_;
    bool armed_ = false;
};

}  // namespace kelvane::ui
