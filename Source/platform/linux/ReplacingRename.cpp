/*
 * Replaces a file with a single rename call; when it fails, the target's name still leads to the
 * old file.
 */
#include "../ReplacingRename.h"

#include "SystemError.h"

#include <cstdio>

namespace orvane::platform
{
juce::Result renameReplacing (const juce::File& file, const juce::File& target)
{
    return std::rename (file.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) != 0 ? systemFailure()
                                                                                                       : juce::Result::ok();
}
} // namespace orvane::platform
