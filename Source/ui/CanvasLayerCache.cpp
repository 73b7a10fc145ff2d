#include "CanvasLayerCache.h"

#include "CanvasBackdrop.h"
#include "ListenerHead.h"

namespace orvane
{
namespace
{
template <typename PaintFunction>
juce::Image render (juce::Rectangle<int> area, float pixelScale, PaintFunction paint)
{
    juce::Image image (juce::Image::ARGB, std::max (1, juce::roundToInt ((float) area.getWidth() * pixelScale)),
                       std::max (1, juce::roundToInt ((float) area.getHeight() * pixelScale)), true);
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::translation ((float) -area.getX(), (float) -area.getY()).scaled (pixelScale));
    paint (g);
    return image;
}
} // namespace

void CanvasLayerCache::paintBelowPath (juce::Graphics& g, const CanvasScene& scene)
{
    refresh (scene, g.getInternalContext().getPhysicalPixelScaleFactor());
    draw (g, below, scale);
}

void CanvasLayerCache::paintAbovePath (juce::Graphics& g, const CanvasScene& scene)
{
    refresh (scene, g.getInternalContext().getPhysicalPixelScaleFactor());
    draw (g, above, scale);
    paintCanvasWellEdge (g, scene);
}

void CanvasLayerCache::refresh (const CanvasScene& scene, float pixelScale)
{
    const int w = (int) scene.width, h = (int) scene.height;

    if (w == width && h == height && pixelScale == scale)
        return;

    width = w;
    height = h;
    scale = pixelScale;

    below.origin = {};
    below.image = render ({ w, h }, pixelScale, [&] (juce::Graphics& g) {
        paintCanvasFrame (g, scene);
        paintCanvasFloor (g, scene);
        paintListener (g, scene);
    });

    const auto sheenArea = canvasSheenBounds (scene);
    above.origin = sheenArea.getPosition();
    above.image = render (sheenArea, pixelScale, [&] (juce::Graphics& g) { paintCanvasSheen (g, scene); });
}

// Drawn one image pixel to one physical pixel, which the renderer copies without resampling.
void CanvasLayerCache::draw (juce::Graphics& g, const Layer& layer, float pixelScale)
{
    g.drawImageTransformed (layer.image, juce::AffineTransform::scale (1.0f / pixelScale)
                                             .translated ((float) layer.origin.x, (float) layer.origin.y));
}
} // namespace orvane
