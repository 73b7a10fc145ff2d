#include "PlotStyle.h"

namespace orvanehost::plotstyle
{
bool writePng (const juce::Image& image, const juce::File& file)
{
    file.deleteFile();
    auto stream = file.createOutputStream();
    juce::PNGImageFormat png;
    return stream != nullptr && png.writeImageToStream (image, *stream);
}
} // namespace orvanehost::plotstyle
