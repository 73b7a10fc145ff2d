/*
 * Keeps the canvas in three images and repaints only those whose inputs changed. Both paint
 * methods call refresh first, which renders the layers below and above the path again when the
 * size, the pixel scale or the listener's place changes. paintUpToPath then copies the lower layer
 * and paints the path onto it if the path key no longer matches. The images hold physical pixels,
 * and draw scales them back to canvas units.
 */
#include "CanvasLayerCache.h"

#include "CanvasBackdrop.h"
#include "CanvasPathPainter.h"
#include "ListenerHead.h"

#include <algorithm>

namespace orvane
{
namespace
{
template <typename PaintFunction>
juce::Image render (juce::Rectangle<int> area, float pixelScale, PaintFunction paint)
{
    // An empty area still gets an image of one pixel.
    juce::Image image (juce::Image::ARGB, std::max (1, juce::roundToInt ((float) area.getWidth() * pixelScale)),
                       std::max (1, juce::roundToInt ((float) area.getHeight() * pixelScale)), true);
    juce::Graphics g (image);
    // Moves first, then scales: with the area at (14, 14) and a scale of 2, the point (15, 14)
    // lands on pixel (2, 0).
    g.addTransform (juce::AffineTransform::translation ((float) -area.getX(), (float) -area.getY()).scaled (pixelScale));
    paint (g);
    return image;
}
} // namespace

// Whatever paintCanvasPath or the turned listener reads from the scene must be compared here, or a
// change of it would leave the old image on screen. The numbers are compared exactly, and a
// different number of points is a mismatch.
bool CanvasLayerCache::PathKey::matches (const CanvasScene& scene, float pixelScale) const noexcept
{
    const auto& now = scene.path.points;
    return smoothOn == scene.smoothOn && smooth == scene.smooth && selectedIndex == scene.selectedIndex
        && headYaw == scene.headYaw
        && width == (int) scene.width && height == (int) scene.height && scale == pixelScale
        && std::equal (points.begin(), points.end(), now.begin(), now.end(), [] (const MotionPoint& a, const MotionPoint& b) {
               return a.x == b.x && a.y == b.y && a.z == b.z && a.beat == b.beat;
           });
}

void CanvasLayerCache::paintUpToPath (juce::Graphics& g, const CanvasScene& scene)
{
    const float pixelScale = g.getInternalContext().getPhysicalPixelScaleFactor();
    // Compared before refresh, which overwrites these members.
    const bool sizeChanged = (int) scene.width != width || (int) scene.height != height || pixelScale != scale;
    refresh (scene, pixelScale);

    // The listener's move between layers needs no test here: it comes with headYaw appearing or
    // vanishing, which the key compares.
    if (sizeChanged || ! pathKey.matches (scene, pixelScale))
    {
        pathKey = { scene.path.points, scene.smoothOn, scene.smooth, scene.selectedIndex, scene.headYaw,
                    (int) scene.width, (int) scene.height, pixelScale };
        withPath.origin = {};
        // A juce::Image shares its pixels when copied plainly, so without createCopy the path
        // would be painted into the lower layer as well.
        withPath.image = below.image.createCopy();
        juce::Graphics pg (withPath.image);
        pg.addTransform (juce::AffineTransform::scale (pixelScale));

        if (! listenerIsBelow)
            paintListener (pg, scene);

        paintCanvasPath (pg, scene);
    }

    draw (g, withPath, scale);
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
    const bool still = ! scene.headYaw.has_value();

    if (w == width && h == height && pixelScale == scale && still == listenerIsBelow)
        return;

    width = w;
    height = h;
    scale = pixelScale;
    listenerIsBelow = still;

    below.origin = {};
    below.image = render ({ w, h }, pixelScale, [&] (juce::Graphics& g) {
        paintCanvasFrame (g, scene);
        paintCanvasFloor (g, scene);

        if (still)
            paintListener (g, scene);
    });

    const auto sheenArea = canvasSheenBounds (scene);
    // The image covers only the sheen's box, so draw needs the origin to put it back in place.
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
