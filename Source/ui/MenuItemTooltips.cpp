#include "MenuItemTooltips.h"

namespace orvane
{
MenuItemTooltips::MenuItemTooltips (std::map<juce::String, juce::String> textsByCaption, int delayMs)
    : juce::TooltipWindow (nullptr, delayMs), texts (std::move (textsByCaption))
{
}

// A menu item tells its caption through its accessibility handler, as a screen reader reads it.
juce::String MenuItemTooltips::getTipFor (juce::Component& component)
{
    const auto* handler = component.getAccessibilityHandler();

    if (handler == nullptr || handler->getRole() != juce::AccessibilityRole::menuItem)
        return {};

    const auto found = texts.find (handler->getTitle());
    return found != texts.end() ? found->second : juce::String();
}
} // namespace orvane
