#pragma once

#include <cstdint>
#include <vector>

namespace orvane
{
// Resamples impulse responses of one length from one rate to another with the
// Catmull-Rom cubic, in 32-bit floats, scaled by sourceRate / hostRate. Output tap j reads
// the source at j * sourceRate / hostRate; at and beyond the last source tap it is 0.
// The positions are worked out once; each response is then two vectorised passes.
class CatmullRomResampler
{
public:
    CatmullRomResampler (int sourceTaps, int outputTaps, double sourceRate, double hostRate);

    // source: sourceTaps values; out: outputTaps values.
    void resample (const float* source, float* out);

private:
    int sourceTaps = 0, outputTaps = 0, interpolatedTaps = 0;
    float gain = 1.0f;
    // The source tap each output tap follows, and its fraction of the way to the next.
    std::vector<std::int32_t> at;
    std::vector<float> fraction;
    std::vector<float> coefficients; // the cubic's k3, k2, k1 for each source tap

};
} // namespace orvane
