#pragma once

#include "CanvasScene.h"

namespace orvane
{
// The picture of the listener's head, seen from behind. Invalid while the plug-in embeds
// no picture; the canvas then draws the head itself.
juce::Image listenerHeadImage();

// Where the listener's head is drawn: centred on the middle of the floor.
juce::Rectangle<float> listenerHeadBox (const CanvasScene& scene);

// The listener at the centre of the floor, with a small arrow pointing to the front. While
// a head tracker turns the scene, the arrow goes round the head to where it faces and a
// cone on the floor shows that direction.
void paintListener (juce::Graphics& g, const CanvasScene& scene);
} // namespace orvane
