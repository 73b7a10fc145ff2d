/*
 * Holds the table of host parameters and turns raw values into typed readings. The table is
 * indexed by the Parameter enum's value, so row order matters, and the static asserts check it
 * during the build. ParameterValues reads through an array of pointers to atomics, which lead
 * either to a processor's live values or to the object's own copies, so both sources share the
 * same accessors. rawValuesFromTree turns a saved state into the array that the copying
 * constructor takes.
 */
#include "Parameters.h"

#include "motion/CycleLengths.h"

#include <iterator>

namespace orvane
{
namespace
{
using Definition = ParameterDefinition;
using Kind = Definition::Kind;

juce::StringArray cycleLengthNames()
{
    juce::StringArray names;
    for (const auto& length : cycleLengths)
        names.add (length.name);
    return names;
}

namespace ids = ParamIds;

// Choice rows leave minimum, maximum and step at 0. The order of their names must match the enum
// the index is read as: "Live Draw" is index 1, DrawMode::liveDraw. Length defaults to index 4 of
// cycleLengths, so reordering that list changes the default.
constexpr Definition definitions[] {
    { Parameter::drawMode, ids::drawMode, "Draw Mode", Kind::choice, 0, 0, 0, 0,
      [] { return juce::StringArray { "Path Draw", "Live Draw" }; } },
    { Parameter::length, ids::length, "Length", Kind::choice, 0, 0, 0, 4, cycleLengthNames },
    { Parameter::smoothOn, ids::smoothOn, "Smooth", Kind::toggle, 0, 1, 1, 0, nullptr },
    { Parameter::smoothAmount, ids::smoothAmount, "Smooth Amount", Kind::linear, 0, 100, 0.1f, 45, nullptr },
    { Parameter::loop, ids::loop, "Loop", Kind::toggle, 0, 1, 1, 1, nullptr },
    { Parameter::pathOn, ids::pathOn, "Play Path", Kind::toggle, 0, 1, 1, 1, nullptr },
    { Parameter::writeXYZ, ids::writeXYZ, "Write", Kind::toggle, 0, 1, 1, 0, nullptr },
    { Parameter::triggerMode, ids::triggerMode, "Trigger", Kind::choice, 0, 0, 0, 0,
      [] { return juce::StringArray { "Now", "Next Beat", "Next Bar" }; } },
    { Parameter::x, ids::x, "X Left Right", Kind::linear, -1, 1, 0.01f, 0, nullptr },
    { Parameter::y, ids::y, "Y Front Back", Kind::linear, -1, 1, 0.01f, 0, nullptr },
    { Parameter::z, ids::z, "Z Height", Kind::linear, -1, 1, 0.01f, 0, nullptr },
    { Parameter::dryWet, ids::dryWet, "Dry Wet", Kind::linear, 0, 100, 0.1f, 100, nullptr },
    { Parameter::binauralHQ, ids::binauralHQ, "Binaural HQ", Kind::toggle, 0, 1, 1, 0, nullptr },
    { Parameter::hrtfProfile, ids::hrtfProfile, "HRTF Profile", Kind::choice, 0, 0, 0, 0,
      [] { return juce::StringArray (hrtfProfileHostNames().data(), hrtfProfileCount); } },
};

// The enum, the table and the ids cannot drift apart: a row out of place, missing or with a
// repeated id stops the build.
constexpr bool sameText (const char* a, const char* b)
{
    // Runs until both strings have ended, so a prefix counts as different: "smooth" against
    // "smoothOn" compares 0 with 'O' and returns before either pointer passes its terminator.
    for (; *a != 0 || *b != 0; ++a, ++b)
        if (*a != *b)
            return false;
    return true;
}

constexpr bool rowsFollowTheEnum()
{
    for (int i = 0; i < parameterCount; ++i)
        if (definitions[i].parameter != (Parameter) i || (definitions[i].kind == Kind::choice) != (definitions[i].choices != nullptr))
            return false;
    return true;
}

constexpr bool idsAreUnique()
{
    for (int i = 0; i < parameterCount; ++i)
        for (int j = i + 1; j < parameterCount; ++j)
            if (sameText (definitions[i].id, definitions[j].id))
                return false;
    return true;
}

// parameterCount is derived from hrtfProfile, the last enumerator; a parameter added after it is
// counted only once that definition names the new last one.
static_assert (std::size (definitions) == (size_t) parameterCount, "one row per Parameter");
static_assert (rowsFollowTheEnum(), "rows in Parameter order, choices exactly for choice parameters");
static_assert (idsAreUnique(), "parameter ids must be unique");

} // namespace

const ParameterDefinition& definitionOf (Parameter parameter) noexcept
{
    return definitions[(size_t) parameter];
}

const char* parameterId (Parameter parameter) noexcept
{
    return definitionOf (parameter).id;
}

juce::StringArray choiceNames (Parameter parameter)
{
    const auto& d = definitionOf (parameter);
    // Toggles and linear parameters have a null choices function, so it is tested before the call.
    return d.choices != nullptr ? d.choices() : juce::StringArray();
}

RawParameterValues rawValuesFromTree (const juce::ValueTree& parameterTree)
{
    RawParameterValues raw {};

    for (const auto& d : definitions)
    {
        const auto child = parameterTree.getChildWithProperty ("id", juce::String (d.id));
        // The default covers two cases: no child with this id, and a child without a value
        // property. Indices are not clamped here; the accessors limit them when read.
        raw[(size_t) d.parameter] = child.isValid() ? (float) child.getProperty ("value", d.defaultValue) : d.defaultValue;
    }

    return raw;
}

// Copies the pointers, not the values, so the atomics must outlive this object.
ParameterValues::ParameterValues (const LiveParameterValues& live) : values (live) {}

ParameterValues::ParameterValues (const RawParameterValues& raw)
{
    for (size_t i = 0; i < values.size(); ++i)
    {
        copied[i] = raw[i];
        // Points into this object's own array, which is why the class must stay non-copyable: a
        // copied pointer would still lead to the first object's values.
        values[i] = &copied[i];
    }
}

DrawMode ParameterValues::drawMode() const noexcept
{
    // Any index other than liveDraw's reads as pathDraw, so a stray value never becomes an invalid
    // enum.
    return (int) raw (Parameter::drawMode) == (int) DrawMode::liveDraw ? DrawMode::liveDraw : DrawMode::pathDraw;
}

bool ParameterValues::pathOn() const noexcept { return isOn (Parameter::pathOn); }
bool ParameterValues::smoothOn() const noexcept { return isOn (Parameter::smoothOn); }
OutputMode ParameterValues::outputMode() const noexcept { return outputModeOfSwitch (isOn (Parameter::binauralHQ)); }
float ParameterValues::dryWet() const noexcept { return raw (Parameter::dryWet) / 100.0f; }

int ParameterValues::hrtfProfile() const noexcept
{
    return std::clamp ((int) raw (Parameter::hrtfProfile), 0, hrtfProfileCount - 1);
}

MotionPoint ParameterValues::position() const noexcept
{
    return { raw (Parameter::x), raw (Parameter::y), raw (Parameter::z), 0.0 };
}

PlaybackSettings ParameterValues::playbackSettings() const noexcept
{
    const int trigger = (int) raw (Parameter::triggerMode);
    const bool knownTrigger = trigger == (int) TriggerMode::nextBeat || trigger == (int) TriggerMode::nextBar;

    PlaybackSettings s;
    s.pathOn = pathOn();
    s.drawMode = drawMode();
    // fullTakeLengthIndex is the highest length accepted; a stored index above it becomes FULL
    // TAKE.
    s.lengthIndex = std::clamp ((int) raw (Parameter::length), 0, fullTakeLengthIndex);
    // The switch and the amount merge into one number: 45 percent gives 0.45 when on, and off is
    // simply 0.
    s.smooth = isOn (Parameter::smoothOn) ? raw (Parameter::smoothAmount) / 100.0f : 0.0f;
    s.loop = isOn (Parameter::loop);
    // An unknown index, such as 7, falls back to starting now.
    s.triggerMode = knownTrigger ? (TriggerMode) trigger : TriggerMode::now;
    return s;
}
} // namespace orvane
