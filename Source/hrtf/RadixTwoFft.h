#pragma once

#include <complex>
#include <utility>
#include <vector>

namespace orvane
{
// An in-place complex FFT of a power-of-two size, in double precision, for the work done
// while a set is prepared (never on the audio thread).
class RadixTwoFft
{
public:
    explicit RadixTwoFft (int order);

    int size() const noexcept { return (int) twiddles.size() * 2; }

    // data holds size() values. The inverse transform is not scaled by 1 / size().
    void forward (std::complex<double>* data) const noexcept { transform (data, false); }
    void inverse (std::complex<double>* data) const noexcept { transform (data, true); }

private:
    void transform (std::complex<double>* data, bool inverse) const noexcept;

    std::vector<std::complex<double>> twiddles; // e^(-2 pi i k / size), k < size / 2
    std::vector<int> reversed;                  // each index with its bits reversed
};

// Two real signals transformed as one, the first as the real part, the second as the
// imaginary: their own spectra at bin k of the n bins of the packed one.
inline std::pair<std::complex<double>, std::complex<double>> separatePacked (const std::complex<double>* packed,
                                                                              int n, int k) noexcept
{
    const auto z = packed[k], mirrored = std::conj (packed[(n - k) % n]);
    return { 0.5 * (z + mirrored), std::complex<double> (0.0, -0.5) * (z - mirrored) };
}
} // namespace orvane
