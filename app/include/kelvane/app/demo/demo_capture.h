#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "kelvane/app/demo/signal_taps_interface.h"
#include "kelvane/core/recording/recording_taps.h"

// The screenshot scenes' captured conversation: two synthetic voices taking turns, syllable by syllable,
// written into the capture strip's two signals every 20 ms. The generator is seeded the same at every
// start of a capture, so the same ticks always give the same conversation. GUI thread.
namespace kelvane::ui {

class DemoCapture : public QObject, public core::ISignalTaps {
    Q_OBJECT
    Q_INTERFACES(kelvane::core::ISignalTaps)
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application and exposed as `demoCapture`.")

public:
    static constexpr std::uint32_t kRate = 16000;
    static constexpr int kTickMs = 20;

    explicit DemoCapture(QObject* parent = nullptr);

    // Starts afresh, as if `secondsIn` seconds of `what` had already gone by.
    Q_INVOKABLE void capturing(const QString& what, int secondsIn);
    Q_INVOKABLE void quiet();
    // Both sides have sounded in this capture, each within the last `seconds`.
    Q_INVOKABLE bool bothVoicesInTheTrail(int seconds) const;

    // The signal taps: watched while a call id is given; unwatching clears both sides.
    void watchSignals(const std::string& callId) override;
    core::CallSignals& feed() override { return signals_; }

    bool isCapturing() const { return capturing_; }
    QString what() const { return what_; }
    // How far the captured conversation has gone: the head start and the time since it began; 0 when idle.
    std::int64_t capturedMs() const { return capturing_ ? headStartMs_ + elapsedMs_ : 0; }

    // One step of 20 ms: the timer's, and the tests'.
    void tick();

Q_SIGNALS:
    // On every start and stop of a capture.
    void changed();

private:
    enum Side { first = 0, second = 1 };

    void resetClock();
    void clearSignals();
    int draw(int low, int high);

    QTimer timer_;
    core::CallSignals signals_{kRate};
    QString what_;
    bool capturing_ = false;
    bool watched_ = false;
    std::int64_t headStartMs_ = 0;
    std::int64_t elapsedMs_ = 0;

    std::int64_t nextTurnMs_ = 0;
    bool pausing_ = true;
    Side talking_ = first;
    std::int64_t nextSyllableMs_ = 0;
    bool inGap_ = false;
    double loudness_ = 1.0;
    double envelopePhase_ = 0;
    double voicePhase_ = 0;
    std::array<std::int64_t, 2> lastSoundMs_{-1, -1};
    std::mt19937 generator_;
    std::array<std::int16_t, kRate / 1000 * kTickMs> buffer_{};
};

}  // namespace kelvane::ui
