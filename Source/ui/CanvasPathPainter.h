#pragma once

#include "CanvasScene.h"

namespace orvane
{
// The path (or the hint while there is none) and its markers: what changes only with
// an edit, the smoothing or the selection.
void paintCanvasPath (juce::Graphics& g, const CanvasScene& scene);

// The moving source, at sourceMarkerPosition.
void paintCanvasSource (juce::Graphics& g, const CanvasScene& scene);

// Where the source is drawn: under the pen while a gesture steers it; on the canvas's own
// path at the published take progress while the plug-in plays its path; else at the
// position the audio thread last used.
MotionPoint sourceMarkerPosition (const CanvasScene& scene);
} // namespace orvane
