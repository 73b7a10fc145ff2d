/*
 * Wraps an image in a callback that encodes it as PNG and returns whether that succeeded.
 */
#include "PlotStyle.h"

namespace orvane::host::plotstyle
{
orvane::StreamWriter pngWriter (const juce::Image& image)
{
    return [&image] (std::unique_ptr<juce::OutputStream> stream) {
        return juce::PNGImageFormat().writeImageToStream (image, *stream);
    };
}
} // namespace orvane::host::plotstyle
