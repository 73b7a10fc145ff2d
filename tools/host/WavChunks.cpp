#include "WavChunks.h"

namespace orvane::host
{
std::optional<juce::int64> findWavChunk (juce::InputStream& in, const juce::String& id)
{
    // After "RIFF", the size and "WAVE" (or "RF64", whose sizes are in its "ds64" chunk).
    in.setPosition (12);
    while (! in.isExhausted())
    {
        char name[4] = {};
        if (in.read (name, 4) != 4)
            break;
        const auto size = (juce::uint32) in.readInt();
        if (juce::String (name, 4) == id)
            return in.getPosition();
        in.skipNextBytes ((juce::int64) size + (size & 1));
    }
    return std::nullopt;
}
} // namespace orvane::host
