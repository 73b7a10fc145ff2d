#pragma once

namespace orvane
{
// A Kaiser-windowed sinc that delays a signal by a fraction of a sample, flat within a quarter
// of a dB up to two thirds of the Nyquist frequency (16 kHz at 48 kHz) at every fraction.
//
// Delaying x by fraction f: y[n] = sum over j of c[j] x[n - j + lead].
namespace FractionalDelayKernel
{
inline constexpr int taps = 12;
inline constexpr int lead = taps / 2 - 1;

// c receives taps coefficients for a fraction in [0, 1); they sum to 1. Fraction 0 is the
// unit impulse at c[lead].
void coefficients (double fraction, float* c) noexcept;

// The coefficients of every fraction k / phases (k < phases), row after row: a delay is
// placed to 1 / (2 phases) of a sample by the nearest row. Made at the first call, which
// must not be on the audio thread; the rows can then be read from any thread.
inline constexpr int phases = 1024;
const float* table();

// The band-limited value of taps samples of x at a position between them (x beyond its
// ends counts as 0).
float valueAt (const float* x, int count, double position) noexcept;
} // namespace FractionalDelayKernel
} // namespace orvane
