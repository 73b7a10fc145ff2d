#pragma once

#include <juce_graphics/juce_graphics.h>

// The window's colours as a user should see them, written down apart from the code that
// draws them, so that a changed colour shows in the pictures' checks.
namespace orvane::test::expectedPalette
{
inline const juce::Colour slate { 0xff0d0d0f };
inline const juce::Colour slateLight { 0xff121215 };
inline const juce::Colour panel { 0xff101012 };
inline const juce::Colour panelEdge { 0xff36363b };
inline const juce::Colour chalk { 0xffeae7e0 };
inline const juce::Colour dimChalk { 0xffa5a29d };
inline const juce::Colour accent { 0xff7040d8 };
inline const juce::Colour accentBright { 0xff9a76f2 };
inline const juce::Colour red { 0xff842a30 };
inline const juce::Colour steel { 0xff5c5c61 };
inline const juce::Colour gold { 0xffc5a449 };
inline const juce::Colour goldBright { 0xfff4d77a };
} // namespace orvane::test::expectedPalette
