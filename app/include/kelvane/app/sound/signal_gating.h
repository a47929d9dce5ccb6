#pragma once

#include <span>
#include <utility>

namespace kelvane::ui {

// The interface's one rule for gating levels against the noise under them, shared by the live drawing
// and the recordings' waveforms. Levels run 0..1 (1 full scale, 0 at −60 dBFS).

// 0 for nothing; otherwise 0.06 at or below the floor plus two decibels (1/30, the floor itself capped
// so the window never closes), rising linearly to 1 at 0.9.
double gateLevel(double value, double floor);

// The value at a tenth of the way up the last 60 values (the 7th smallest of a full window); 0 when
// empty. Zeros count.
double noiseFloor(std::span<const double> values);

// The minimum and maximum of the last 20 values (one second of trail); the minimum starts from 1 and
// the maximum from 0, so an empty span gives (1, 0).
std::pair<double, double> recentRange(std::span<const double> values);

// Gates every value in place against the floor found among the values above 0; all zeros stay as they are.
void normaliseWave(std::span<double> values);
void normaliseWave(std::span<float> values);

}  // namespace kelvane::ui
