/*
 * Ties the rows of the windowControls table to the editor's own members. component() turns a
 * Control value into the member it names, and the other functions walk the table through it to
 * add, place or collect components. A new control therefore needs both a row in the table and a
 * case in the switch.
 */
#include "PluginEditor.h"

namespace orvane
{
juce::Component& OrvaneAudioProcessorEditor::component (Control control)
{
    switch (control)
    {
        case Control::logo: return logo;
        case Control::workflowGroup: return workflowGroup;
        case Control::drawModeBox: return drawModeBox;
        case Control::lengthBox: return lengthBox;
        case Control::triggerBox: return triggerBox;
        case Control::presetBox: return presetBox;
        case Control::displayScaleBox: return displayScaleBox;
        case Control::sourceButton: return sourceButton;
        case Control::loopButton: return loopButton;
        case Control::smoothButton: return smoothButton;
        case Control::helpButton: return helpButton;
        case Control::binauralButton: return binauralButton;
        case Control::binauralMenuButton: return binauralMenuButton;
        case Control::savePresetButton: return savePresetButton;
        case Control::undoButton: return undoButton;
        case Control::clearButton: return clearButton;
        case Control::replayButton: return replayButton;
        case Control::canvas: return canvas;
        case Control::smoothAmountSlider: return smoothAmountSlider;
        case Control::smoothAmountLabel: return smoothAmountLabel;
        case Control::heightSlider: return heightSlider;
        case Control::heightLabel: return heightLabel;
        case Control::dryWetSlider: return dryWetSlider;
        case Control::dryWetLabel: return dryWetLabel;
        // The hint label leaves by break, so the return after the switch serves it as well as a
        // value that has no case.
        case Control::hintLabel: break;
    }

    return hintLabel;
}

// In the table's order, which is the z-order.
void OrvaneAudioProcessorEditor::addControls()
{
    for (const auto& row : windowControls)
    {
        auto& c = component (row.control);
        c.setComponentID (row.componentId);
        addAndMakeVisible (c);
    }
}

void OrvaneAudioProcessorEditor::placeControls (const EditorLayout& layout)
{
    // Each row stores a pointer to a member of EditorLayout, and layout.*row.place reads that
    // control's bounds from the layout passed in.
    for (const auto& row : windowControls)
        component (row.control).setBounds (layout.*row.place);
}

std::vector<juce::Label*> OrvaneAudioProcessorEditor::captions()
{
    std::vector<juce::Label*> found;

    // The cast is to a reference, so a row marked as a caption whose component is not a
    // juce::Label throws std::bad_cast.
    for (const auto& row : windowControls)
        if (row.kind == ControlKind::caption)
            found.push_back (&dynamic_cast<juce::Label&> (component (row.control)));

    return found;
}
} // namespace orvane
