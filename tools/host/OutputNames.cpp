/*
 * Refuses, by throwing, an output name with the wrong extension or nothing before it, and an
 * output that is also an input, either by equal path or because the system resolves both to one
 * file.
 */
#include "OutputNames.h"

#include "HostFailure.h"
#include "platform/FileStatus.h"

namespace orvane::host
{
namespace
{
void checkExtension (const juce::File& output, const juce::String& extension, const juce::String& what)
{
    // The length test refuses a bare extension: ".wav" has 4 characters, no more than the
    // extension itself, while "a.wav" has 5.
    if (! output.getFileName().endsWithIgnoreCase (extension) || output.getFileName().length() <= extension.length())
        throw HostFailure { "cannot write " + output.getFullPathName() + ": " + what + ", its name must end in "
                            + extension, 2 };
}

// Whether both name one existing file, as the system resolves them.
bool isSameFile (const juce::File& a, const juce::File& b)
{
    using orvane::platform::Links;
    const auto first = orvane::platform::statusOf (a, Links::followed);
    const auto second = orvane::platform::statusOf (b, Links::followed);
    // A file without a status, such as an output not made yet, matches nothing here, so equal
    // paths are compared separately by the caller.
    return first && second && first->isSameFileAs (*second);
}
} // namespace

void checkAudioOutputName (const juce::File& output)
{
    checkExtension (output, ".wav", "a render is a WAV file");
}

void checkPictureOutputName (const juce::File& output)
{
    checkExtension (output, ".png", "a picture is a PNG file");
}

void checkInputsKept (const juce::Array<juce::File>& outputs, const juce::Array<juce::File>& inputs)
{
    for (const auto& output : outputs)
        for (const auto& input : inputs)
            if (output == input || isSameFile (output, input))
                throw HostFailure { "the output would overwrite the input " + input.getFullPathName()
                                    + (output == input ? "" : " (" + output.getFullPathName() + " is the same file)"), 2 };
}
} // namespace orvane::host
