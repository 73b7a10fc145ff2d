#pragma once

#include "hrtf/FactoryHrtfSets.h"
#include "motion/MotionPlayback.h"
#include "render/OutputMode.h"

#include <juce_data_structures/juce_data_structures.h>

#include <array>
#include <atomic>

namespace orvane::ParamIds
{
inline constexpr const char* drawMode     = "drawMode";
inline constexpr const char* length       = "length";
inline constexpr const char* smoothOn     = "smoothOn";
inline constexpr const char* smoothAmount = "smoothAmount";
inline constexpr const char* loop         = "loop";
inline constexpr const char* pathOn       = "pathOn";
inline constexpr const char* writeXYZ     = "writeXYZ";
inline constexpr const char* triggerMode  = "triggerMode";
inline constexpr const char* x            = "x";
inline constexpr const char* y            = "y";
inline constexpr const char* z            = "z";
inline constexpr const char* dryWet       = "dryWet";
inline constexpr const char* binauralHQ   = "binauralHQ";
inline constexpr const char* hrtfProfile  = "hrtfProfile";

inline constexpr int versionHint = 1;
} // namespace orvane::ParamIds

namespace orvane
{
// The host parameters in their creation order, which is the host's order.
enum class Parameter
{
    drawMode, length, smoothOn, smoothAmount, loop, pathOn, writeXYZ, triggerMode,
    x, y, z, dryWet, binauralHQ, hrtfProfile
};

inline constexpr int parameterCount = (int) Parameter::hrtfProfile + 1;

// Everything the host is told about one parameter.
struct ParameterDefinition
{
    enum class Kind { choice, toggle, linear };
    using ChoiceList = juce::StringArray (*)();

    Parameter parameter;
    const char* id;
    const char* name;
    Kind kind;
    float minimum, maximum, step, defaultValue; // a choice's default is its index
    ChoiceList choices;
};

const ParameterDefinition& definitionOf (Parameter parameter) noexcept;

// The parameter's id, as the host and the state know it.
const char* parameterId (Parameter parameter) noexcept;

// A choice parameter's choices as the host shows them ("Path Draw", "1 Bar"...); empty for
// the others. The window's boxes show them in capitals.
juce::StringArray choiceNames (Parameter parameter);

// Every parameter's raw value (a choice's index, 0 or 1 for a switch), in Parameter order.
using RawParameterValues = std::array<float, parameterCount>;

// The raw values a saved state's PARAM elements hold; a parameter the tree lacks has its default.
RawParameterValues rawValuesFromTree (const juce::ValueTree& parameterTree);

// Where a processor keeps each parameter's live raw value, in Parameter order.
using LiveParameterValues = std::array<const std::atomic<float>*, parameterCount>;

// Typed readings of the raw parameter values, looked up once so that the audio thread
// never searches the tree by name. Lock-free; safe on any thread.
class ParameterValues
{
public:
    // The live values of a processor's parameters.
    explicit ParameterValues (const LiveParameterValues& live);
    // Values held outside a processor (a saved state's), copied in.
    explicit ParameterValues (const RawParameterValues& values);

    DrawMode drawMode() const noexcept;
    bool pathOn() const noexcept;
    bool smoothOn() const noexcept;
    OutputMode outputMode() const noexcept; // as the BINAURAL HQ switch selects it
    float dryWet() const noexcept;     // 0..1
    int hrtfProfile() const noexcept;  // a choice index, below hrtfProfileCount
    MotionPoint position() const noexcept; // the raw x, y, z
    PlaybackSettings playbackSettings() const noexcept;

private:
    float raw (Parameter parameter) const noexcept { return values[(size_t) parameter]->load(); }
    bool isOn (Parameter parameter) const noexcept { return raw (parameter) > 0.5f; }

    std::array<std::atomic<float>, parameterCount> copied {};
    LiveParameterValues values {};

    JUCE_DECLARE_NON_COPYABLE (ParameterValues)
};
} // namespace orvane
