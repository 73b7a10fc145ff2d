/*
 * Holds the table of host parameters, builds the JUCE layout from it and turns the live raw values
 * into typed settings. The table's row order ties everything together: a Parameter is used as a
 * row index, and ParameterValues stores its entries in that same order. The state given to
 * ParameterValues must already contain the parameters of this layout, since they are looked up by
 * id.
 */
#include "Parameters.h"

#include "motion/CycleLengths.h"

namespace
{
using namespace orvane;

enum class Kind { choice, toggle, linear };

// Everything the host is told about one parameter.
// Rows are in Parameter order.
struct Definition
{
    const char* id;
    const char* name;
    Kind kind;
    float minimum, maximum, step, defaultValue; // a choice's default is its index
    juce::StringArray choices;
};

// Keeps the order of cycleLengths, so the index of the host's choice is also the index into that
// table.
juce::StringArray cycleLengthNames()
{
    juce::StringArray names;
    for (const auto& length : cycleLengths)
        names.add (length.name);
    return names;
}

// Built once, on the first call, and shared by every later one. The zeros for minimum, maximum and
// step in the choice rows are not used by create.
const std::vector<Definition>& definitions()
{
    namespace ids = ParamIds;
    static const std::vector<Definition> table {
        { ids::drawMode, "Draw Mode", Kind::choice, 0, 0, 0, 0, { "Path Draw", "Live Draw" } },
        { ids::length, "Length", Kind::choice, 0, 0, 0, 4, cycleLengthNames() },
        { ids::smoothOn, "Smooth", Kind::toggle, 0, 1, 1, 0, {} },
        { ids::smoothAmount, "Smooth Amount", Kind::linear, 0, 100, 0.1f, 45, {} },
        { ids::loop, "Loop", Kind::toggle, 0, 1, 1, 1, {} },
        { ids::pathOn, "Play Path", Kind::toggle, 0, 1, 1, 1, {} },
        { ids::writeXYZ, "Write", Kind::toggle, 0, 1, 1, 0, {} },
        { ids::triggerMode, "Trigger", Kind::choice, 0, 0, 0, 0, { "Now", "Next Beat", "Next Bar" } },
        { ids::x, "X Left Right", Kind::linear, -1, 1, 0.01f, 0, {} },
        { ids::y, "Y Front Back", Kind::linear, -1, 1, 0.01f, 0, {} },
        { ids::z, "Z Height", Kind::linear, -1, 1, 0.01f, 0, {} },
        { ids::dryWet, "Dry Wet", Kind::linear, 0, 100, 0.1f, 100, {} },
        { ids::binauralHQ, "Binaural HQ", Kind::toggle, 0, 1, 1, 0, {} },
        { ids::hrtfProfile, "HRTF Profile", Kind::choice, 0, 0, 0, 0,
          juce::StringArray (hrtfProfileHostNames().data(), hrtfProfileCount) },
    };
    return table;
}

// The index is not checked, so a new Parameter needs its row at the same position; a misplaced row
// would give it another parameter's id.
const Definition& definitionOf (Parameter parameter)
{
    return definitions()[(size_t) parameter];
}

std::unique_ptr<juce::RangedAudioParameter> create (const Definition& d)
{
    const juce::ParameterID pid { d.id, ParamIds::versionHint };

    switch (d.kind)
    {
        // The default is an index: 4 for Length selects the fifth name.
        case Kind::choice: return std::make_unique<juce::AudioParameterChoice> (pid, d.name, d.choices, (int) d.defaultValue);
        case Kind::toggle: return std::make_unique<juce::AudioParameterBool> (pid, d.name, d.defaultValue > 0.5f);
        case Kind::linear: break;
    }

    return std::make_unique<juce::AudioParameterFloat> (
        pid, d.name, juce::NormalisableRange<float> (d.minimum, d.maximum, d.step), d.defaultValue);
}
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout()
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;

    for (const auto& d : definitions())
        layout.add (create (d));

    return layout;
}

namespace orvane
{
const char* parameterId (Parameter parameter) noexcept
{
    return definitionOf (parameter).id;
}

ParameterValues::ParameterValues (juce::AudioProcessorValueTreeState& state)
{
    // The lookup by id happens once, here; the values stay owned by state, which must outlive
    // their use.
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = state.getRawParameterValue (definitions()[i].id);
}

DrawMode ParameterValues::drawMode() const noexcept
{
    // Index 1 is "Live Draw"; any other value counts as path drawing.
    return (int) raw (Parameter::drawMode) == 1 ? DrawMode::liveDraw : DrawMode::pathDraw;
}

bool ParameterValues::pathOn() const noexcept { return isOn (Parameter::pathOn); }
bool ParameterValues::smoothOn() const noexcept { return isOn (Parameter::smoothOn); }
bool ParameterValues::binauralHQ() const noexcept { return isOn (Parameter::binauralHQ); }
float ParameterValues::dryWet() const noexcept { return raw (Parameter::dryWet) / 100.0f; }

int ParameterValues::hrtfProfile() const noexcept
{
    // The same count sets the number of names in the table, so the result stays within the listed
    // profiles.
    return std::clamp ((int) raw (Parameter::hrtfProfile), 0, hrtfProfileCount - 1);
}

MotionPoint ParameterValues::position() const noexcept
{
    return { raw (Parameter::x), raw (Parameter::y), raw (Parameter::z), 0.0 };
}

PlaybackSettings ParameterValues::playbackSettings() const noexcept
{
    const int trigger = (int) raw (Parameter::triggerMode);

    PlaybackSettings s;
    s.pathOn = pathOn();
    s.drawMode = drawMode();
    s.lengthIndex = std::clamp ((int) raw (Parameter::length), 0, fullTakeLengthIndex);
    // Percent becomes a fraction, so 45 gives 0.45; switched off, the amount is 0 whatever the
    // slider holds.
    s.smooth = isOn (Parameter::smoothOn) ? raw (Parameter::smoothAmount) / 100.0f : 0.0f;
    s.loop = isOn (Parameter::loop);
    // The cast relies on TriggerMode numbering its beat and bar modes 1 and 2, as the table lists
    // the choices; other values fall back to now.
    s.triggerMode = trigger == 1 || trigger == 2 ? (TriggerMode) trigger : TriggerMode::now;
    return s;
}
} // namespace orvane
