/*
 * Keeps a rolling window of the latest samples and turns it into band levels for display. observe
 * writes into the circular history; refresh windows that history oldest first, runs an in-place
 * FFT and reduces the bins to kBands logarithmically spaced bands from 120 Hz to the lower of 7800
 * Hz and half the rate, each decaying between refreshes.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "kelvane/core/recording/signal_meters.h"

namespace kelvane::core {
namespace {

constexpr double kLowestHz = 120;
constexpr double kHighestHz = 7800;
constexpr float kBandFall = 0.72f;
constexpr double kFloorDb = -70;

}  // namespace

Spectrum::Spectrum(std::uint32_t rate) : rate(rate == 0 ? 16000 : rate) {
    // transform reads twiddles at k·stride up to kPoints/2 − 1, so the tables need at least
    // kPoints/2 entries, and kPoints must be a power of two.
    for (std::size_t k = 0; k < twiddleCos.size(); ++k) {
        const double angle = -2 * std::numbers::pi * static_cast<double>(k) / kPoints;
        twiddleCos[k] = static_cast<float>(std::cos(angle));
        twiddleSin[k] = static_cast<float>(std::sin(angle));
    }
}

void Spectrum::observe(std::span<const std::int16_t> samples) {
    for (const std::int16_t sample : samples) {
        history[head] = static_cast<float>(sample) / 32768.0f;
        // head is the next slot to write, and so also the oldest sample.
        head = (head + 1) % kPoints;
    }
}

void Spectrum::clear() {
    history.fill(0);
    bands_.fill(0);
    head = 0;
}

// Iterative radix-2 decimation in time, in place, kernel e^(−2πi·k·n/N).
void Spectrum::transform() {
    for (std::size_t i = 1, j = 0; i < kPoints; ++i) {
        std::size_t bit = kPoints >> 1;
        // j steps through the bit-reversed counterpart of i by adding one from the top bit down;
        // swapping only when i < j exchanges each pair once.
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) {
            std::swap(real[i], real[j]);
            std::swap(imaginary[i], imaginary[j]);
        }
    }
    for (std::size_t length = 2; length <= kPoints; length <<= 1) {
        const std::size_t half = length / 2;
        const std::size_t stride = kPoints / length;
        for (std::size_t start = 0; start < kPoints; start += length) {
            for (std::size_t k = 0; k < half; ++k) {
                const float wr = twiddleCos[k * stride];
                const float wi = twiddleSin[k * stride];
                const std::size_t a = start + k;
                const std::size_t b = a + half;
                const float tr = real[b] * wr - imaginary[b] * wi;
                const float ti = real[b] * wi + imaginary[b] * wr;
                real[b] = real[a] - tr;
                imaginary[b] = imaginary[a] - ti;
                real[a] += tr;
                imaginary[a] += ti;
            }
        }
    }
}

void Spectrum::refresh() {
    for (std::size_t i = 0; i < kPoints; ++i) {
        // Hann window, zero at both ends, to limit leakage between bins.
        const double window = 0.5 * (1 - std::cos(2 * std::numbers::pi * static_cast<double>(i) / (kPoints - 1)));
        real[i] = static_cast<float>(window * history[(head + i) % kPoints]);
        imaginary[i] = 0;
    }
    transform();

    const double binHz = static_cast<double>(rate) / kPoints;
    const double top = std::min(rate / 2.0, kHighestHz);
    const double ratio = top / kLowestHz;
    for (std::size_t band = 0; band < kBands; ++band) {
        const double from = kLowestHz * std::pow(ratio, static_cast<double>(band) / kBands);
        const double to = kLowestHz * std::pow(ratio, static_cast<double>(band + 1) / kBands);
        // Bin 0 is the DC term and is skipped; each band covers at least one bin and none past
        // kPoints/2.
        const std::size_t lo = std::max<std::size_t>(1, static_cast<std::size_t>(std::floor(from / binHz)));
        std::size_t hi = static_cast<std::size_t>(std::ceil(to / binHz));
        hi = std::min<std::size_t>(std::max(hi, lo + 1), kPoints / 2);
        float most = 0;
        for (std::size_t bin = lo; bin < hi; ++bin)
            most = std::max(most, std::sqrt(real[bin] * real[bin] + imaginary[bin] * imaginary[bin]));
        // The factor 4 undoes the one-sided halving and the Hann window's 0.5 gain, so a
        // full-scale sine peaks near 1.
        const double amplitude = 4.0 * most / kPoints;
        // -70..0 dB maps onto 0..1: an amplitude of 0.01 is -40 dB and reads about 0.43.
        const double level = amplitude > 0 ? std::clamp(1 - 20 * std::log10(amplitude) / kFloorDb, 0.0, 1.0) : 0.0;
        // A band jumps up at once but falls to 72% of its value per refresh.
        bands_[band] = std::max(bands_[band] * kBandFall, static_cast<float>(level));
    }
}

}  // namespace kelvane::core
