#pragma once

#include "EditorFixture.h"
#include "RealPointer.h"

#include "ui/MenuItemTooltips.h"

#include <vector>

// The window with its HRTF library menu opened and its items chosen as a screen reader or
// a pointer does.
class LibraryMenuTest : public EditorTest
{
protected:
    void TearDown() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        waitUntil ([] { return menuWindows().empty(); });
        EditorTest::TearDown();
    }

    static std::vector<juce::Component*> menuWindows()
    {
        std::vector<juce::Component*> windows;
        for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
        {
            auto* c = juce::Desktop::getInstance().getComponent (i);
            if (auto* handler = c->getAccessibilityHandler(); handler != nullptr && handler->getRole() == juce::AccessibilityRole::popupMenu)
                windows.push_back (c);
        }
        return windows;
    }

    // The line of an open menu showing this text, the status line included.
    static juce::Component* menuLine (const juce::String& text)
    {
        for (auto* window : menuWindows())
            for (auto* child : window->getChildren())
                if (auto* handler = child->getAccessibilityHandler(); handler != nullptr && handler->getTitle() == text)
                    return child;
        return nullptr;
    }

    void openLibraryMenu()
    {
        control<juce::Button> (orvane::Control::binauralMenuButton)->triggerClick();
        ASSERT_TRUE (waitUntil ([] { return menuLine ("HEAD TRACKING") != nullptr; }));
    }

    // Opens the menu and chooses the item, through the same trigger as a click.
    void choose (const juce::String& text)
    {
        openLibraryMenu();
        auto* line = menuLine (text);
        ASSERT_NE (line, nullptr) << text;
        ASSERT_TRUE (line->getAccessibilityHandler()->getActions().invoke (juce::AccessibilityActionType::press)) << text;
        ASSERT_TRUE (waitUntil ([] { return menuWindows().empty(); }));
    }

    // Rests the real pointer on the open menu's item and waits for the explanations to show;
    // null when none show.
    static orvane::MenuItemTooltips* restOn (juce::Component& item, RealPointer& pointer)
    {
        pointer.moveTo (item.getScreenBounds().getCentre());
        orvane::MenuItemTooltips* tips = nullptr;
        waitUntil ([&] {
            for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
                if (auto* t = dynamic_cast<orvane::MenuItemTooltips*> (juce::Desktop::getInstance().getComponent (i)); t != nullptr && t->isVisible())
                    tips = t;
            return tips != nullptr;
        });
        return tips;
    }
};
