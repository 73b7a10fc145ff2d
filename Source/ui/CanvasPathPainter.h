#pragma once

#include "CanvasScene.h"

namespace orvane
{
// The path (or the hint while there is none), its markers and the moving source.
void paintCanvasPath (juce::Graphics& g, const CanvasScene& scene);

// Where the source is drawn: under the pen while a gesture steers it; on the canvas's own
// path at the published take progress while the plug-in plays its path; else at the
// position the audio thread last used.
MotionPoint sourceMarkerPosition (const CanvasScene& scene);
} // namespace orvane
