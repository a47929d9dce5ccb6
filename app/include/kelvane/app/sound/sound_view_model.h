#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>
#include <span>

#include "kelvane/core/recording/recording_taps.h"
#include "kelvane/core/recording/signal_meters.h"
#include "kelvane/core/settings/settings_enums.h"

namespace kelvane::ui {

// The live signal of one conversation as the drawing paints it: polls the near and far channels of the
// watched source on a 16 ms timer while showing and on screen, keeps a noise floor per side and gates
// levels, peaks and the level trails against it. Lives on the GUI thread; the feed's channels are
// polled only from here.
class SoundViewModel : public QObject {
    Q_OBJECT
    Q_CLASSINFO("QML.UncreatableReason", "Built by the shell")
    Q_PROPERTY(Drawing drawing READ drawing NOTIFY drawingChanged)
    Q_PROPERTY(bool showing READ showing NOTIFY showingChanged)
    Q_PROPERTY(int height READ height NOTIFY drawingChanged)
    Q_PROPERTY(bool flanking READ flanking NOTIFY drawingChanged)
    Q_PROPERTY(bool behind READ behind NOTIFY drawingChanged)

public:
    // The numbers of core::Visualisation.
    enum class Drawing : int { Nothing = 0, Levels = 1, Histogram = 2, Wave = 3, Spectrum = 4, Aurora = 5, Halo = 6, Uprights = 7 };
    Q_ENUM(Drawing)

    using Post = std::function<void(std::function<void()>)>;

    // The feed is not owned and may be null; `post` runs a job where the feed wants `watchSignals`.
    SoundViewModel(core::ISignalTaps* feed, Post post, QObject* parent = nullptr);

    Drawing drawing() const { return drawing_; }
    bool showing() const { return showing_; }
    int height() const;
    bool flanking() const { return drawing_ == Drawing::Uprights; }
    bool behind() const { return drawing_ == Drawing::Aurora; }
    const QString& source() const { return source_; }

    Q_INVOKABLE void watchWindow(bool onScreen);

    void setDrawing(core::Visualisation drawing);
    void setSource(const QString& source);
    // Steady milliseconds for the step, last-frame and log clocks.
    void setClock(std::function<qint64()> clock);

    double levelOf(bool near) const;
    double peakOf(bool near) const;
    std::span<const double> waveOf(bool near) const;
    std::span<const float> spectrumOf(bool near) const;
    double stepProgress() const;

public Q_SLOTS:
    void tick();

Q_SIGNALS:
    void advanced();
    void drawingChanged();
    void showingChanged();

private:
    using Trail = std::array<double, core::SignalTrail::kLength>;

    bool reading() const { return feed_ != nullptr && showing_; }
    core::SignalChannel& channel(bool near) const;
    void retarget();
    void updateShowing();
    void startFrames();
    void logSignal();

    core::ISignalTaps* feed_;
    Post post_;
    std::function<qint64()> clock_;
    Drawing drawing_ = Drawing::Uprights;
    QString source_;
    bool showing_ = false;
    bool onScreen_ = true;
    QTimer frames_;
    qint64 lastStep_ = 0;
    qint64 lastFrame_ = -1;  // -1: never
    qint64 lastLog_ = -1;
    double nearFloor_ = 0;
    double farFloor_ = 0;
    Trail nearTrail_{};
    Trail farTrail_{};
};

}  // namespace kelvane::ui
