#include "EditorScreenshot.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace orvanehost
{
namespace
{
constexpr int settleMilliseconds = 700;

// The plug-in draws into X windows of its own inside ours, so the pixels come from the
// X server, not from the host-side components.
juce::Image grabWindow (juce::ComponentPeer& peer, int width, int height)
{
    auto* display = XOpenDisplay (nullptr);
    if (display == nullptr)
        return {};

    const auto window = (::Window) reinterpret_cast<std::uintptr_t> (peer.getNativeHandle());
    XSync (display, False);
    auto* x = XGetImage (display, window, 0, 0, (unsigned) width, (unsigned) height, AllPlanes, ZPixmap);
    juce::Image image;

    if (x != nullptr)
    {
        image = juce::Image (juce::Image::RGB, width, height, false);
        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);

        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
            {
                const auto p = XGetPixel (x, column, row);
                pixels.setPixelColour (column, row, juce::Colour ((juce::uint8) ((p >> 16) & 0xff),
                                                                  (juce::uint8) ((p >> 8) & 0xff),
                                                                  (juce::uint8) (p & 0xff)));
            }

        XDestroyImage (x);
    }

    XCloseDisplay (display);
    return image;
}
} // namespace

bool writeEditorScreenshot (HostedPlugin& plugin, int width, int height, const juce::File& png, juce::String& error)
{
    if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty())
    {
        error = "screenshot needs an X display (run it under xvfb-run)";
        return false;
    }

    std::unique_ptr<juce::AudioProcessorEditor> editor (plugin.instance().createEditorIfNeeded());
    if (editor == nullptr)
    {
        error = "the plug-in has no editor";
        return false;
    }

    editor->setTopLeftPosition (0, 0);
    editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
    editor->setVisible (true);
    editor->setSize (width, height);
    juce::MessageManager::getInstance()->runDispatchLoopUntil (settleMilliseconds);

    const auto image = grabWindow (*editor->getPeer(), editor->getWidth(), editor->getHeight());
    editor->removeFromDesktop();
    editor.reset();

    juce::MemoryOutputStream bytes;
    if (! image.isValid() || ! juce::PNGImageFormat().writeImageToStream (image, bytes))
    {
        error = "cannot read the editor's window from the X server";
        return false;
    }

    if (! png.replaceWithData (bytes.getData(), bytes.getDataSize()))
    {
        error = "cannot write " + png.getFullPathName();
        return false;
    }

    return true;
}
} // namespace orvanehost
