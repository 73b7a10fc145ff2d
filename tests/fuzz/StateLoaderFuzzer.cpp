// Any bytes a host hands back as the plug-in's state: loading them never crashes, every
// parameter and the audio that follows stay finite, and what the plug-in then saves
// restores the same parameters, path and custom set.
#include "FuzzSupport.h"
#include "PlayingHead.h"
#include "shell/PluginProcessor.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 256;

orvane::OrvaneAudioProcessor& processor()
{
    static orvane::test::PlayingHead head;
    static auto* instance = [] {
        orvane::fuzz::startFramework();
        auto* p = new orvane::OrvaneAudioProcessor();
        p->setPlayHead (&head);
        p->prepareToPlay (rate, blockSize);
        return p;
    }();
    return *instance;
}

// What a state sets: every parameter's value, the path and the custom set's name.
struct Restored
{
    std::vector<float> parameters;
    std::vector<double> path;
    juce::String customName;

    bool operator== (const Restored& other) const
    {
        // Bit for bit, so that a NaN would count as a difference too.
        return parameters.size() == other.parameters.size() && path.size() == other.path.size()
            && std::memcmp (parameters.data(), other.parameters.data(), parameters.size() * sizeof (float)) == 0
            && std::memcmp (path.data(), other.path.data(), path.size() * sizeof (double)) == 0
            && customName == other.customName;
    }
};

Restored restoredBy (orvane::OrvaneAudioProcessor& p)
{
    Restored r;

    for (auto* parameter : p.getParameters())
        r.parameters.push_back (parameter->getValue());

    const auto path = p.getPublishedPath();
    r.path.push_back (path->anchorPpq);

    for (const auto& point : path->points)
        r.path.insert (r.path.end(), { (double) point.x, (double) point.y, (double) point.z, point.beat });

    r.customName = p.getCustomHrtfName();
    return r;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    auto& p = processor();
    p.setStateInformation (data, (int) std::min (size, (std::size_t) INT32_MAX));

    for (auto* parameter : p.getParameters())
        orvane::fuzz::require (std::isfinite (parameter->getValue()), "every parameter finite after a state load");

    orvane::fuzz::playSineBlocks (p, 4, blockSize, "finite output after a state load");

    // What the plug-in saves now sets the same again.
    const auto before = restoredBy (p);
    juce::MemoryBlock saved;
    p.getStateInformation (saved);
    p.setStateInformation (saved.getData(), (int) saved.getSize());
    const auto after = restoredBy (p);

    for (size_t i = 0; i < std::min (before.parameters.size(), after.parameters.size()); ++i)
        if (std::memcmp (&before.parameters[i], &after.parameters[i], sizeof (float)) != 0)
            std::fprintf (stderr, "parameter %d: %g, then %g\n", (int) i, before.parameters[i], after.parameters[i]);

    if (before.path != after.path)
        std::fprintf (stderr, "path of %d values, then %d\n", (int) before.path.size(), (int) after.path.size());

    orvane::fuzz::require (after == before, "a saved state restores the same parameters, path and set");
    return 0;
}
