// orvane-sofa-reader FILE HEAD-SCALE: converts a SOFA file in a process of its own and
// writes the result to the channel it was started with, so that a file on which libmysofa
// crashes or never returns takes only this process with it.
#include "hrtf/IsolatedConversion.h"
#include "hrtf/SofaImport.h"
#include "platform/ProgramArguments.h"
#include "platform/QuietCrash.h"
#include "platform/ResultChannel.h"

#include <cstdlib>

int main (int argc, char* argv[])
{
    orvane::platform::crashWithoutDialog();
    auto args = orvane::platform::programArguments (argc, argv);
    const auto channel = orvane::platform::ResultChannel::takeFrom (args);

    if (! channel || args.size() != 2)
        return 2;

    const auto scale = args[1].toStdString();
    char* end = nullptr;
    orvane::ConversionOptions options;
    options.headScale = std::strtod (scale.c_str(), &end);

    if (*end != '\0' || ! (options.headScale > 0.0 && options.headScale <= 16.0))
        return 2;

    const auto result = orvane::convertSofaFileHere (juce::File (args[0]), options);
    return orvane::sendConversionResult (*channel, result) ? 0 : 1;
}
