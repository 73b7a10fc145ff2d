#pragma once

namespace orvane
{
// When a response arrives, in samples: the first moment its band-limited waveform
// reaches -20 dB of its peak (to 1/16 of a sample, then linearly between). 0 for silence.
float onsetOf (const float* response, int taps) noexcept;
} // namespace orvane
