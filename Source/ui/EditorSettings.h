#pragma once

#include "DesignScale.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

namespace orvane
{
// The window's own settings, kept as properties of the processor's state tree so that
// they travel with the project. A restored state replaces that tree, so it is looked up
// afresh on every access, never kept.
class EditorSettings
{
public:
    static constexpr std::array<int, 3> displayScalePercents { 100, 120, 140 };
    static constexpr int minWidth = (int) designWidth, minHeight = (int) designHeight;
    // The design size at the largest display scale.
    static constexpr int maxWidth = (int) (designWidth * (float) displayScalePercents.back() / 100.0f + 0.5f);
    static constexpr int maxHeight = (int) (designHeight * (float) displayScalePercents.back() / 100.0f + 0.5f);

    explicit EditorSettings (juce::AudioProcessorValueTreeState& parameterState) : parameters (parameterState) {}

    // The stored size, clamped to the resize limits.
    juce::Point<int> getSize() const;
    void setSize (int width, int height);

    // The display scale's item id (1..3) for the stored percentage.
    int getDisplayScaleId() const;
    void setDisplayScale (int percent);

    bool areTooltipsEnabled() const;
    void setTooltipsEnabled (bool enabled);

    // The window size a display scale item (clamped to 1..3) stands for.
    static juce::Point<int> sizeForDisplayScale (int itemId);

private:
    juce::ValueTree tree() const { return parameters.state; }

    juce::AudioProcessorValueTreeState& parameters;
};
} // namespace orvane
