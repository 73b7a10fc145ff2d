#pragma once

#include <cstddef>

namespace orvane
{
// Whether a set's responses keep to the levels of measured heads, so that no direction
// plays far louder than the front and no response gives any signal more than a bounded
// gain. Measured with the frontal pair at unit level (as every set the system writes has
// it) on the six factory sets and on every SOFA file at hand as imported (MIT KEMAR,
// TH Köln KU100, FABIAN, HUTUBS pp91 also time-scaled by 0.5 to 2, CIPIC 003 in both
// forms, ARI NH2, the pulse and the test fixtures):
// - a response's energy is at most 6.0 dB above the frontal pair's (CIPIC 003, right ear
//   at 280 degrees, 20 up). A head shadows the far ear by some 20 dB but makes no
//   direction ten times louder than the front: 20 dB are allowed.
// - a response's gain, the sum of its taps' magnitudes, is at most 22.1 dB (KEMAR; 24.8
//   time-scaled by 2). That sum bounds both the peak of its spectrum (17.2 dB, KEMAR)
//   and the peak it can give any signal: 30 dB are allowed.
// Quieter directions pass down to silence: a weak response is harmless.
struct ResponseLevels
{
    static constexpr double mostAboveFrontalDb = 20.0;
    static constexpr double largestGainDb = 30.0;

    // body: every direction's left and right responses of tapCount taps, in storage
    // order (RuntimeProfileFormat.h). A value that is not finite fails.
    static bool withinMeasuredRange (const float* body, size_t tapCount) noexcept;
};
} // namespace orvane
