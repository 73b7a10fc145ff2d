#pragma once

namespace orvane
{
// The stereo spatialiser's position-dependent coefficients for a run of samples, computed
// with the vector instructions this processor runs (chosen at run time).
struct StereoCoefficients
{
    // The arrays hold this many samples; a run is computed a whole vector at a time, so
    // the entries after the run's end are read and overwritten too.
    static constexpr int capacity = 64;

    struct Run
    {
        float x[capacity] {}, y[capacity] {}, z[capacity] {}; // clamped to -1..1
        float gainLeft[capacity] {}, gainRight[capacity] {};  // the pan law
        float backCoefficient[capacity] {};                   // the back and height low-pass
    };

    // Fills the gains and coefficients of run's first numSamples (at most capacity) positions.
    using Compute = void (*) (Run& run, int numSamples, float sampleRate);

    // The best version for this processor, resolved off the audio thread.
    static Compute forThisProcessor();
};
} // namespace orvane
