#pragma once

namespace orvane
{
// The host transport as seen at the first sample of a block.
struct BlockTransport
{
    double ppq = 0.0;          // quarter notes
    double bpm = 120.0;        // at least 1
    double beatsPerBar = 4.0;  // numerator * 4 / denominator
    bool playing = false;
};
} // namespace orvane
