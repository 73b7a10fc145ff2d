#include "PlotStyle.h"

#include "state/FileReplacement.h"

namespace orvanehost::plotstyle
{
bool writePng (const juce::Image& image, const juce::File& file)
{
    // A plot that cannot be finished never replaces the previous one.
    return orvane::replaceFileContents (file, [&image] (std::unique_ptr<juce::OutputStream> stream) {
               return juce::PNGImageFormat().writeImageToStream (image, *stream);
           })
        .wasOk();
}
} // namespace orvanehost::plotstyle
