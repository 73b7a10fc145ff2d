#pragma once

#include "CanvasScene.h"

namespace orvane
{
// The layers of the canvas rendered into images: those that change only with its size
// (the frame, the floor and the listener below the path, the glass sheen above it), once
// per size and pixel scale, and the path with its markers, again only after an edit, a
// new smoothing or selection. A repaint 60 times a second then mostly copies images.
// While a head tracker turns the listener, the listener is drawn with the path instead,
// again whenever the head turns.
class CanvasLayerCache
{
public:
    // The frame, the floor, the listener and the path with its markers, in one image.
    void paintUpToPath (juce::Graphics& g, const CanvasScene& scene);
    void paintAbovePath (juce::Graphics& g, const CanvasScene& scene);

private:
    struct Layer
    {
        juce::Image image;
        juce::Point<int> origin;
    };

    // What the path layer was drawn from.
    struct PathKey
    {
        std::vector<MotionPoint> points;
        bool smoothOn = false;
        float smooth = 0.0f;
        int selectedIndex = -1;
        std::optional<float> headYaw;
        int width = -1, height = -1;
        float scale = 0.0f;

        bool matches (const CanvasScene& scene, float pixelScale) const noexcept;
    };

    void refresh (const CanvasScene& scene, float pixelScale);
    static void draw (juce::Graphics& g, const Layer& layer, float pixelScale);

    Layer below, above, withPath;
    int width = -1, height = -1;
    float scale = 0.0f;
    bool listenerIsBelow = true;
    PathKey pathKey;
};
} // namespace orvane
