/*
 * Paints live call audio into a Qt Quick item in one of seven shapes. It reads levels, peaks,
 * waveforms and spectra from a SoundViewModel feed and repaints each time the feed advances. The
 * free functions do the layout: easeLevel bends a 0..1 level, barGeometry and barPosition
 * right-align scrolling bars so the row slides left by the step progress, and barOpacity fades
 * bars toward the left edge. Local audio is drawn upward, on the left or on the outer ring in the
 * local colour, and remote audio in the remote colour. Aurora and Halo carry smoothed levels
 * between paints, and Halo also keeps expanding rings timed by a replaceable clock.
 */
#include "kelvane/app/sound/signal_drawing.h"

#include <QDateTime>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <span>

namespace kelvane::ui {
namespace {

// The pitch divides the width by the count minus this, so with 72 values the pitch is w/60 and
// roughly the oldest dozen bars lie left of the item.
constexpr int kHiddenValues = 12;
// A Halo ring lives this long; its age runs from 0 to 1 over this span and it is then dropped.
constexpr qint64 kRingLifeMs = 1100;

QColor withAlpha(QColor colour, double alpha) {
    // Alpha is clamped, so callers may pass raw products such as (1 − age) · 0.35.
    colour.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return colour;
}

QPen plainPen(const QColor& colour, double width) {
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

}  // namespace

// Clamps to 0..1 and raises to the power 0.85, which lifts quiet levels slightly: 0.25 becomes
// about 0.31.
double easeLevel(double x) { return std::pow(std::clamp(x, 0.0, 1.0), 0.85); }

// Fewer than two values, or no width, gives a zero geometry, which callers treat as nothing to
// draw. Example: width 300 with 32 values gives pitch 300/20 = 15, offset 15 · progress and bar
// width 9.3, never below 1.5.
BarGeometry barGeometry(double width, int count, double progress) {
    if (width <= 0 || count < 2) return {};
    BarGeometry g;
    g.pitch = width / std::max(count - kHiddenValues, 1);
    g.offset = g.pitch * std::clamp(progress, 0.0, 1.0);
    g.barWidth = std::max(g.pitch * 0.62, 1.5);
    return g;
}

// Returns the right edge of bar i: the last bar ends at width minus offset, and each earlier bar
// sits one pitch further left. An index past the end counts as the last. With width 300, offset 6
// and pitch 15 over 32 values, bar 30 ends at 279.
double barPosition(const BarGeometry& geometry, double width, int i, int count) {
    if (count == 0) return width;
    return width - geometry.offset - geometry.pitch * (count - 1 - std::min(i, count - 1));
}

// Opacity rises linearly from 0.25 at the left edge to full at 62.5% of the width, where 1.6 · x /
// w reaches 1, and stays full to the right.
double barOpacity(double x, double width) {
    if (width <= 0) return 1;
    return 0.25 + 0.75 * std::min(1.0, 1.6 * x / width);
}

SignalDrawing::SignalDrawing(QQuickItem* parent)
    : QQuickPaintedItem(parent), clock_([] { return QDateTime::currentMSecsSinceEpoch(); }) {
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::NoButton);
}

void SignalDrawing::setFeed(SoundViewModel* feed) {
    if (feed == feed_) return;
    // Every connection from the old feed to this item is dropped before the new one is wired, so
    // only one feed triggers repaints.
    if (feed_) disconnect(feed_, nullptr, this, nullptr);
    feed_ = feed;
    if (feed_) connect(feed_, &SoundViewModel::advanced, this, [this] { update(); });
    Q_EMIT feedChanged();
    update();
}

void SignalDrawing::setShape(Shape shape) {
    if (shape == shape_) return;
    shape_ = shape;
    // Rings belong to the Halo shape, so a shape change discards them.
    rings_.clear();
    Q_EMIT shapeChanged();
    update();
}

void SignalDrawing::setSide(Side side) {
    if (side == side_) return;
    side_ = side;
    Q_EMIT sideChanged();
    update();
}

// Shared by the three colour setters, which all report through the single coloursChanged signal.
void SignalDrawing::setColour(QColor& field, const QColor& colour) {
    if (colour == field) return;
    field = colour;
    Q_EMIT coloursChanged();
    update();
}

void SignalDrawing::setLocalColour(const QColor& colour) { setColour(local_, colour); }
void SignalDrawing::setRemoteColour(const QColor& colour) { setColour(remote_, colour); }
void SignalDrawing::setFaint(const QColor& colour) { setColour(faint_, colour); }

void SignalDrawing::setInitials(const QString& initials) {
    if (initials == initials_) return;
    initials_ = initials;
    Q_EMIT initialsChanged();
    update();
}

void SignalDrawing::setClock(std::function<qint64()> clock) {
    // An empty function is ignored, so clock_ always stays callable.
    if (clock) clock_ = std::move(clock);
}

void SignalDrawing::paint(QPainter* painter) {
    const double w = width();
    const double h = height();
    // Nothing is painted without a feed or on an empty item.
    if (!feed_ || painter == nullptr || w <= 0 || h <= 0) return;
    QPainter& p = *painter;
    p.setRenderHint(QPainter::Antialiasing, true);
    using enum Shape;
    switch (shape_) {
        case Upright: paintUpright(p, w, h); break;
        case Histogram: paintHistogram(p, w, h); break;
        case Wave: paintWave(p, w, h); break;
        case Spectrum: paintSpectrum(p, w, h); break;
        case Aurora: paintAurora(p, w, h); break;
        case Halo: paintHalo(p, w, h); break;
        // Bar also serves any shape value not listed above.
        default: paintBar(p, w, h); break;
    }
}

// Horizontal meter: a faint pill-shaped track, then a gradient fill as long as the eased level
// times the width but never shorter than the height, so silence still shows a round dot. A 2 px
// peak tick follows only when the eased peak exceeds 0.02.
void SignalDrawing::paintBar(QPainter& p, double w, double h) {
    const bool near = side_ == Side::Local;
    const QColor c = near ? local_ : remote_;
    p.setPen(Qt::NoPen);
    p.setBrush(faint_);
    p.drawRoundedRect(QRectF(0, 0, w, h), h / 2, h / 2);
    const double fill = std::max(easeLevel(feed_->levelOf(near)) * w, h);
    QLinearGradient gradient(0, 0, fill, 0);
    gradient.setColorAt(0, c.darker(125));
    gradient.setColorAt(1, c.lighter(115));
    p.setBrush(gradient);
    p.drawRoundedRect(QRectF(0, 0, fill, h), h / 2, h / 2);
    const double peak = easeLevel(feed_->peakOf(near));
    if (peak <= 0.02) return;
    // The tick's left edge sits 2 px before the peak position and is kept inside the track.
    const double x = std::clamp(w * peak - 2, 0.0, w - 2);
    p.setBrush(withAlpha(c.lighter(150), 0.85));
    p.drawRoundedRect(QRectF(x, 0, 2, h), 1, 1);
}

// Vertical counterpart of paintBar: the fill grows from the bottom and is never shorter than the
// width, and the peak tick is a horizontal line.
void SignalDrawing::paintUpright(QPainter& p, double w, double h) {
    const bool near = side_ == Side::Local;
    const QColor c = near ? local_ : remote_;
    p.setPen(Qt::NoPen);
    p.setBrush(faint_);
    p.drawRoundedRect(QRectF(0, 0, w, h), w / 2, w / 2);
    const double fill = std::max(easeLevel(feed_->levelOf(near)) * h, w);
    QLinearGradient gradient(0, h, 0, h - fill);
    gradient.setColorAt(0, c.darker(120));
    gradient.setColorAt(1, c.lighter(120));
    p.setBrush(gradient);
    p.drawRoundedRect(QRectF(0, h - fill, w, fill), w / 2, w / 2);
    const double peak = easeLevel(feed_->peakOf(near));
    if (peak <= 0.02) return;
    const double y = std::clamp(h * (1 - peak), 0.0, h - 2);
    p.setBrush(withAlpha(c.lighter(150), 0.85));
    p.drawRoundedRect(QRectF(0, y, w, 2), 1, 1);
}

void SignalDrawing::paintMidline(QPainter& p, double w, double h) const {
    p.setBrush(Qt::NoBrush);
    p.setPen(plainPen(faint_, 1));
    p.drawLine(QPointF(0, h / 2), QPointF(w, h / 2));
}

// Both sides share one geometry sized by the longer waveform, so the shorter side right-aligns to
// the same grid. Near bars rise from the midline and far bars hang below it. Heights are the eased
// level times mid − 3, with a 1.5 px minimum.
void SignalDrawing::paintHistogram(QPainter& p, double w, double h) {
    const std::span<const double> near = feed_->waveOf(true);
    const std::span<const double> far = feed_->waveOf(false);
    if (near.empty() && far.empty()) return;
    const double mid = h / 2;
    const double tallest = mid - 3;
    const BarGeometry g =
        barGeometry(w, static_cast<int>(std::max(near.size(), far.size())), feed_->stepProgress());
    if (g.pitch <= 0) return;
    p.setPen(Qt::NoPen);
    const auto side = [&](std::span<const double> values, const QColor& colour, bool upwards) {
        const int m = static_cast<int>(values.size());
        for (int i = 0; i < m; ++i) {
            const double x = barPosition(g, w, i, m);
            // A bar whose right edge lies more than a pitch left of zero is entirely out of view
            // and is skipped.
            if (x < -g.pitch) continue;
            const double b = std::max(easeLevel(values[static_cast<std::size_t>(i)]) * tallest, 1.5);
            p.setBrush(withAlpha(colour, barOpacity(x, w)));
            // Capping the radius at half the smaller side keeps short or narrow bars rounded
            // without overshoot.
            const double radius = std::min(b / 2, g.barWidth / 2);
            p.drawRoundedRect(QRectF(x - g.barWidth, upwards ? mid - b : mid, g.barWidth, b), radius, radius);
        }
    };
    side(near, local_, true);
    side(far, remote_, false);
    paintMidline(p, w, h);
}

// A side needs at least three values to be drawn. Near is mirrored above the midline with sign −1,
// and far is drawn below it.
void SignalDrawing::paintWave(QPainter& p, double w, double h) {
    const std::span<const double> near = feed_->waveOf(true);
    const std::span<const double> far = feed_->waveOf(false);
    if (near.size() < 3 && far.size() < 3) return;
    const double mid = h / 2;
    const double amplitude = mid - 2;
    const BarGeometry g =
        barGeometry(w, static_cast<int>(std::max(near.size(), far.size())), feed_->stepProgress());
    if (g.pitch <= 0) return;
    const auto side = [&](std::span<const double> values, const QColor& colour, double sign) {
        const int m = static_cast<int>(values.size());
        if (m < 3) return;
        const auto y = [&](int i) {
            return mid + sign * (easeLevel(values[static_cast<std::size_t>(i)]) * amplitude + 1.5);
        };
        QPainterPath path;
        // Each value acts as a quadratic control point, and the curve passes through the midpoints
        // between neighbours. The path starts and ends on the midline, so closing it fills the
        // area between the curve and the midline.
        path.moveTo(barPosition(g, w, 0, m), mid);
        for (int i = 0; i + 1 < m; ++i) {
            const double x = barPosition(g, w, i, m);
            path.quadTo(QPointF(x, y(i)), QPointF(x + g.pitch / 2, (y(i) + y(i + 1)) / 2));
        }
        path.lineTo(w, mid);
        path.closeSubpath();
        // Each fill is most opaque away from the midline, 0.85 at the outer edge, and fades to
        // 0.25 at the centre.
        QLinearGradient fill = sign < 0 ? QLinearGradient(0, 0, 0, mid) : QLinearGradient(0, mid, 0, h);
        fill.setColorAt(0, withAlpha(colour, sign < 0 ? 0.85 : 0.25));
        fill.setColorAt(1, withAlpha(colour, sign < 0 ? 0.25 : 0.85));
        p.setPen(plainPen(withAlpha(colour.lighter(130), 0.9), 1.4));
        p.setBrush(fill);
        p.drawPath(path);
    };
    side(near, local_, -1);
    side(far, remote_, 1);
    paintMidline(p, w, h);
}

void SignalDrawing::paintSpectrum(QPainter& p, double w, double h) {
    const std::span<const float> near = feed_->spectrumOf(true);
    const std::span<const float> far = feed_->spectrumOf(false);
    if (near.empty() && far.empty()) return;
    // Bands spread evenly over the full width, each bar filling 68% of its slot and centred in it.
    // For example, 320 px and 32 bands give 10 px slots, 6.8 px bars and a 1.6 px inset.
    const double slot = w / static_cast<double>(std::max(near.size(), far.size()));
    const double barWidth = slot * 0.68;
    const double mid = h / 2;
    const double tallest = mid - 3;
    p.setPen(Qt::NoPen);
    const auto side = [&](std::span<const float> bands, const QColor& colour, bool upwards) {
        for (std::size_t i = 0; i < bands.size(); ++i) {
            // Band heights use a 0.75 power of the value, with negative values counted as zero and
            // a 1.5 px minimum.
            const double b = std::max(std::pow(std::max(0.0, double(bands[i])), 0.75) * tallest, 1.5);
            const double x = (slot - barWidth) / 2 + double(i) * slot;
            QLinearGradient gradient(0, mid, 0, upwards ? 0 : h);
            gradient.setColorAt(0, withAlpha(colour, 0.45));
            gradient.setColorAt(1, withAlpha(colour.lighter(135), 0.95));
            p.setBrush(gradient);
            const double radius = std::min(b / 2, barWidth / 2);
            p.drawRoundedRect(QRectF(x, upwards ? mid - b : mid, barWidth, b), radius, radius);
        }
    };
    side(near, local_, true);
    side(far, remote_, false);
}

void SignalDrawing::paintAurora(QPainter& p, double w, double h) {
    const double a = feed_->levelOf(true);
    const double f = feed_->levelOf(false);
    // Smoothing is asymmetric, taking 30% of the gap when rising and 5% when falling, so glows
    // swell fast and fade slowly. From 0, a jump to 1 gives 0.3 and then 0.51. Because it runs per
    // paint, the speed follows the repaint rate.
    smoothNear_ += (a - smoothNear_) * (a > smoothNear_ ? 0.3 : 0.05);
    smoothFar_ += (f - smoothFar_) * (f > smoothFar_ ? 0.3 : 0.05);
    phase_ += 0.005;
    // Each glow fills the whole item with a radial gradient that is transparent at its radius. The
    // radius grows from 32% to 77% of the width with the level, and the strength is the smoothed
    // level plus 0.35.
    const auto glow = [&](QPointF centre, double radius, const QColor& colour, double strength) {
        if (radius <= 0) return;
        QRadialGradient gradient(centre, radius);
        gradient.setColorAt(0, withAlpha(colour.lighter(120), strength * 0.5));
        gradient.setColorAt(0.45, withAlpha(colour, strength * 0.24));
        gradient.setColorAt(1, withAlpha(colour, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(gradient);
        p.drawRect(QRectF(0, 0, w, h));
    };
    glow(QPointF(w * (0.26 + 0.05 * std::sin(phase_)), h * 0.52 + h * 0.1 * std::cos(0.8 * phase_)),
         w * (0.32 + 0.45 * smoothNear_), local_, smoothNear_ + 0.35);
    glow(QPointF(w * (0.74 + 0.05 * std::cos(1.1 * phase_)), h * 0.52 - h * 0.1 * std::sin(0.7 * phase_)),
         w * (0.32 + 0.45 * smoothFar_), remote_, smoothFar_ + 0.35);
}

void SignalDrawing::paintHalo(QPainter& p, double w, double h) {
    const double a = feed_->levelOf(true);
    const double f = feed_->levelOf(false);
    smoothNear_ += (a - smoothNear_) * (a > smoothNear_ ? 0.4 : 0.07);
    smoothFar_ += (f - smoothFar_) * (f > smoothFar_ ? 0.4 : 0.07);
    const qint64 now = clock_();

    // Hysteresis: a ring is born when the louder side first passes 0.45, and the trigger rearms
    // only after it falls below 0.3, so a sustained loud stretch makes one ring. The ring takes
    // the near colour when near is at least as loud.
    const double loud = smoothFar_ > smoothNear_ ? smoothFar_ : smoothNear_;
    if (loud > 0.45 && !armed_) {
        armed_ = true;
        rings_.push_back({now, smoothNear_ >= smoothFar_});
    } else if (loud < 0.3) {
        armed_ = false;
    }
    std::erase_if(rings_, [now](const Ring& ring) { return now - ring.born > kRingLifeMs; });

    const QPointF centre(w / 2, h / 2);
    const double r = std::min(w, h) * 0.3;
    p.setBrush(Qt::NoBrush);
    for (const Ring& ring : rings_) {
        // A ring expands from 1.35 r to 2.95 r while its pen width and alpha fade as age goes from
        // 0 to 1; r is 30% of the smaller side.
        const double age = static_cast<double>(now - ring.born) / kRingLifeMs;
        p.setPen(plainPen(withAlpha(ring.near ? local_ : remote_, (1 - age) * 0.35), (1 - age) * 2));
        const double radius = (1.35 + 1.6 * age) * r;
        p.drawEllipse(centre, radius, radius);
    }

    // Each arc is a faint full circle overlaid by a coloured arc centred on the top. Here sweep is
    // the half-angle in degrees, and drawArc takes sixteenths of a degree counted from three
    // o'clock. Level 0 gives a 21.6° arc and level 1 the full circle.
    const auto arc = [&](double radius, const QColor& colour, double level) {
        const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
        p.setPen(QPen(QBrush(faint_), 7, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        p.drawEllipse(box);
        const double sweep = (0.06 + 0.94 * std::pow(std::clamp(level, 0.0, 1.0), 0.8)) * 180;
        p.setPen(QPen(QBrush(withAlpha(colour.lighter(115), 0.95)), 7, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        p.drawArc(box, static_cast<int>((90 - sweep) * 16), static_cast<int>(2 * sweep * 16));
    };
    // Near takes the outer ring and far the inner one.
    arc(r * 1.24, local_, smoothNear_);
    arc(r * 0.88, remote_, smoothFar_);

    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(faint_, 0.5));
    p.drawEllipse(centre, r * 0.62, r * 0.62);

    if (initials_.isEmpty()) return;
    QFont font = p.font();
    // The initials scale with the centre disc, with a pixel size of at least 1.
    font.setPixelSize(std::max(1, static_cast<int>(r * 0.62)));
    font.setWeight(QFont::Medium);
    p.setFont(font);
    p.setPen(withAlpha(faint_, 1));
    p.drawText(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), Qt::AlignCenter, initials_);
}

}  // namespace kelvane::ui
