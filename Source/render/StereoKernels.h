#pragma once

namespace orvane
{
// The stereo spatialiser's work on a run of samples that does not depend on its filters'
// history, compiled with the vector instructions this processor runs (chosen at run time):
// the position-dependent coefficients before the filters, and each side's colouring after.
struct StereoKernels
{
    // The arrays hold this many samples; a run is worked on a whole vector at a time, so
    // the entries after the run's end are read and overwritten too.
    static constexpr int capacity = 64;

    struct Run
    {
        float x[capacity] {}, y[capacity] {}, z[capacity] {}; // clamped to -1..1, except as noted
        float gainLeft[capacity] {}, gainRight[capacity] {};  // the pan law
        float backCoefficient[capacity] {};                   // the back and height low-pass
        float presence[capacity] {}, height[capacity] {};     // the treble's weights in front and for height
        float level[capacity] {};                             // quieter behind and far above or below

        // Per side (left, right): the input, its two low-passes after each sample (from the
        // filters) and the coloured output.
        float input[2][capacity] {}, backLowpass[2][capacity] {}, presenceLowpass[2][capacity] {};
        float wet[2][capacity] {};
    };

    // Fills the gains and coefficients of run's first numSamples (at most capacity) positions.
    void (*coefficients) (Run& run, int numSamples, float sampleRate);

    // wet = gain * (the back low-pass behind, else the input, plus the treble above the
    // presence low-pass weighted by presence and height), for one side (0 left, 1 right).
    void (*colour) (Run& run, int side, int numSamples);

    // Only what the filters and the level need, the back coefficient and the level, from y and
    // z as they come: clamped here, a coordinate that is not finite counting as the centre.
    void (*filterCoefficients) (Run& run, int numSamples, float sampleRate);

    // Only the level, from y and z as they come.
    void (*levels) (Run& run, int numSamples);

    // The best versions for this processor, resolved off the audio thread.
    static StereoKernels forThisProcessor();
};
} // namespace orvane
