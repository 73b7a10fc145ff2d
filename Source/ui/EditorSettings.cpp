/*
 * Reads and writes the window's settings as properties of the state tree, with a default for a
 * property that is absent. Values are stored as given; the getters bring sizes and percentages
 * into range, so an odd value in a restored project does no harm to the layout.
 */
#include "EditorSettings.h"

#include "EditorLayout.h"

namespace orvane
{
namespace
{
const juce::Identifier editorWidth { "editorWidth" }, editorHeight { "editorHeight" };
const juce::Identifier displayScale { "displayScale" }, tooltipsEnabled { "tooltipsEnabled" };
} // namespace

juce::Point<int> EditorSettings::getSize() const
{
    return { juce::jlimit (minWidth, maxWidth, (int) tree().getProperty (editorWidth, (int) designWidth)),
             juce::jlimit (minHeight, maxHeight, (int) tree().getProperty (editorHeight, (int) designHeight)) };
}

void EditorSettings::setSize (int width, int height)
{
    // The null argument is the undo manager: resizing the window is not an undoable step.
    tree().setProperty (editorWidth, width, nullptr);
    tree().setProperty (editorHeight, height, nullptr);
}

int EditorSettings::getDisplayScaleId() const
{
    const int percent = tree().getProperty (displayScale, 100);
    // Values between the offered percentages also find an item: 110 gives 2 and 130 gives 3.
    return percent <= 100 ? 1 : (percent > 120 ? 3 : 2);
}

void EditorSettings::setDisplayScale (int percent)
{
    tree().setProperty (displayScale, percent, nullptr);
}

bool EditorSettings::areTooltipsEnabled() const
{
    return tree().getProperty (tooltipsEnabled, true);
}

void EditorSettings::setTooltipsEnabled (bool enabled)
{
    tree().setProperty (tooltipsEnabled, enabled, nullptr);
}

juce::Point<int> EditorSettings::sizeForDisplayScale (int itemId)
{
    // Item ids start at 1 and the array at 0. Item 2 gives 1.2, so 1420.8 by 960, rounded to 1421
    // by 960.
    const float scale = (float) displayScalePercents[(size_t) juce::jlimit (1, 3, itemId) - 1] / 100.0f;
    return { juce::roundToInt (designWidth * scale), juce::roundToInt (designHeight * scale) };
}
} // namespace orvane
