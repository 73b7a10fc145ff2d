#pragma once

#include "CanvasScene.h"

namespace orvane
{
// The layers of the canvas that change only with its size (the frame, the floor and the
// listener below the path, the glass sheen above it), rendered into images once per size
// and pixel scale, so that a repaint 60 times a second costs little more than the path.
class CanvasLayerCache
{
public:
    void paintBelowPath (juce::Graphics& g, const CanvasScene& scene);
    void paintAbovePath (juce::Graphics& g, const CanvasScene& scene);

private:
    struct Layer
    {
        juce::Image image;
        juce::Point<int> origin;
    };

    void refresh (const CanvasScene& scene, float pixelScale);
    static void draw (juce::Graphics& g, const Layer& layer, float pixelScale);

    Layer below, above;
    int width = -1, height = -1;
    float scale = 0.0f;
};
} // namespace orvane
