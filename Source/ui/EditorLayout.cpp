/*
 * Computes the rectangle of each control by cutting strips off the window's area. The removeFrom
 * calls shrink the box they are called on, so the order of the cuts is the order on screen, and
 * the last control of a row takes what is left. Strips are scaled and rounded one by one, then
 * inset to leave gaps.
 */
#include "EditorLayout.h"

#include <algorithm>
#include <cmath>

namespace orvane
{
namespace
{
using Box = juce::Rectangle<int>;

// Design lengths scaled to the window and rounded to whole pixels.
struct Scaled
{
    float s;
    // At scale 1.2 a 57 pixel row becomes 68.4 and rounds to 68.
    int operator() (float designPixels) const noexcept { return juce::roundToInt (designPixels * s); }
};

Box reduced (Box b, int dx, int dy) { return b.reduced (dx, dy); }

void layoutHeader (Box header, const Scaled& r, EditorLayout& l)
{
    l.logo = reduced (header.removeFromLeft (r (230)), r (10), r (8));
    l.presetBox = reduced (header.removeFromLeft (r (200)), r (5), r (13));
    l.savePresetButton = reduced (header.removeFromLeft (r (76)), r (5), r (13));
    l.undoButton = reduced (header.removeFromLeft (r (52)), r (5), r (13));
    // Cut from the right: the scale box gets the outer edge and the help button sits to its left.
    // Spare width stays empty between them and the undo button.
    l.displayScaleBox = reduced (header.removeFromRight (r (100)), r (5), r (13));
    l.helpButton = reduced (header.removeFromRight (r (76)), r (5), r (13));
}

void layoutControlRow (Box row, const Scaled& r, EditorLayout& l)
{
    auto slot = row.removeFromLeft (r (250));
    // The group frame surrounds the draw-mode box and the source button.
    l.workflowGroup = reduced (slot, r (1), r (4));
    l.drawModeBox = reduced (slot.removeFromLeft (r (125)), r (5), r (10));
    l.sourceButton = reduced (slot, r (5), r (10));

    l.lengthBox = reduced (row.removeFromLeft (r (106)), r (5), r (10));
    l.triggerBox = reduced (row.removeFromLeft (r (114)), r (5), r (10));
    l.loopButton = reduced (row.removeFromLeft (r (72)), r (5), r (10));

    // The inset comes before the split, so the two buttons touch. At scale 1 the 238 pixels left
    // give 38 to the menu button and 200 to the main one.
    auto split = reduced (row.removeFromLeft (r (248)), r (5), r (10));
    l.binauralMenuButton = split.removeFromRight (r (38));
    l.binauralButton = split;

    l.replayButton = reduced (row.removeFromLeft (r (118)), r (5), r (10));
    // At the design size the cuts above use 908 of the row's 1068 pixels, which leaves 150 here
    // after the inset.
    l.clearButton = reduced (row, r (5), r (10));
}

void layoutSliderRow (Box row, const Scaled& r, EditorLayout& l)
{
    l.smoothButton = reduced (row.removeFromLeft (r (110)), r (5), r (13));
    l.smoothAmountLabel = reduced (row.removeFromLeft (r (142)), r (5), r (13));
    l.smoothAmountSlider = reduced (row.removeFromLeft (r (270)), r (5), r (10));
    l.dryWetLabel = reduced (row.removeFromLeft (r (100)), r (5), r (13));
    l.dryWetSlider = reduced (row, r (5), r (10));
}

void layoutMainArea (Box main, const Scaled& r, EditorLayout& l)
{
    auto column = main.removeFromRight (r (74));
    l.heightLabel = column.removeFromTop (r (28));
    l.heightSlider = column.reduced (r (4), 0);
    main.removeFromRight (r (8));
    l.canvas = main;
}
} // namespace

EditorLayout layoutEditor (int width, int height)
{
    EditorLayout l;
    // The smaller of the two ratios scales everything, so in a window wider than the design the
    // extra width goes to the controls that take the rest of their row, and to the canvas.
    l.scale = designScale ((float) width, (float) height);
    const Scaled r { l.scale };

    auto area = Box (0, 0, width, height).reduced (r (58), r (11));
    layoutHeader (area.removeFromTop (r (64)), r, l);

    // Taken off before the main area, which gets the height left between header and rows.
    auto bottom = area.removeFromBottom (r (157));
    layoutControlRow (bottom.removeFromTop (r (57)), r, l);
    layoutSliderRow (bottom.removeFromTop (r (62)), r, l);
    // Its vertical inset is s + s, rounded.
    l.hintLabel = reduced (bottom, r (4), juce::roundToInt (l.scale + l.scale));

    layoutMainArea (area.reduced (0, r (7)), r, l);
    return l;
}
} // namespace orvane
