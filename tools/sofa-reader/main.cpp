// orvane-sofa-reader FILE HEAD-SCALE: converts a SOFA file in a process of its own and
// writes the result to descriptor 3, so that a file on which libmysofa crashes or never
// returns takes only this process with it.
#include "hrtf/IsolatedConversion.h"
#include "hrtf/SofaImport.h"

#include <cstdlib>

int main (int argc, char* argv[])
{
    if (argc != 3)
        return 2;

    char* end = nullptr;
    orvane::ConversionOptions options;
    options.headScale = std::strtod (argv[2], &end);

    if (*end != '\0' || ! (options.headScale > 0.0 && options.headScale <= 16.0))
        return 2;

    const auto result = orvane::convertSofaFileHere (juce::File (juce::String::fromUTF8 (argv[1])), options);
    return orvane::sendConversionResult (orvane::conversionResultDescriptor, result) ? 0 : 1;
}
