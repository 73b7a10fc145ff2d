#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>

namespace orvane
{
// Explanations for the items of an open popup menu. A menu is a window of its own, which
// the editor's tooltip window (a child of the editor) does not look into, and its items
// are not tooltip clients: this window, on the desktop, knows them by their captions and
// explains nothing else. Kept for as long as the menu is open.
class MenuItemTooltips : public juce::TooltipWindow
{
public:
    MenuItemTooltips (std::map<juce::String, juce::String> textsByCaption, int delayMs);

    juce::String getTipFor (juce::Component& component) override;

private:
    const std::map<juce::String, juce::String> texts;
};
} // namespace orvane
