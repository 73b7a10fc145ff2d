#pragma once

namespace orvane
{
// How much later the right response arrives than the left below 1.5 kHz, in samples: the
// peak of their low-passed cross-correlation, to the nearest sample. The interaural delay
// hearing follows at low frequencies. Off the audio thread.
int lowFrequencyInterauralDelay (const float* left, const float* right, int taps, double sampleRate);
} // namespace orvane
