#include "LibraryMenuFixture.h"
#include "support/Utf8.h"

#include "ui/HeadTrackingTexts.h"
#include "ui/HrtfProfileMenu.h"

namespace
{
const juce::String caption { "ALIGNED INTERPOLATION" };

class EditorAlignedInterpolationTest : public LibraryMenuTest
{
protected:
    // The open menu's switch, with its tick as a screen reader reads it.
    static bool menuShowsTicked (bool ticked)
    {
        auto* line = menuLine (caption);
        return line != nullptr && line->getAccessibilityHandler()->getCurrentState().isChecked() == ticked;
    }

    static bool anyMenuTooltips()
    {
        for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
            if (dynamic_cast<orvane::MenuItemTooltips*> (juce::Desktop::getInstance().getComponent (i)) != nullptr)
                return true;
        return false;
    }
};
} // namespace

// Chosen in the HRTF library menu, the switch turns the processor's option on, then off,
// and the menu's tick follows it.
TEST_F (EditorAlignedInterpolationTest, MenuSwitchTurnsTheOptionOnAndOff)
{
    processor.prepareToPlay (48000.0, 512);
    open();

    for (const bool expected : { true, false })
    {
        SCOPED_TRACE (expected);
        openLibraryMenu();
        ASSERT_TRUE (menuShowsTicked (! expected));
        juce::PopupMenu::dismissAllActiveMenus();
        ASSERT_TRUE (waitUntil ([] { return menuWindows().empty(); }));

        choose (caption);
        EXPECT_TRUE (waitUntil ([&] { return processor.isAlignedInterpolation() == expected; }));
    }

    // Set from elsewhere (a state loaded), the next menu shows it.
    processor.setAlignedInterpolation (true);
    openLibraryMenu();
    EXPECT_TRUE (menuShowsTicked (true));
}

// While AIDE is on, resting on the switch explains it in French; with AIDE off the menu
// explains nothing.
TEST_F (EditorAlignedInterpolationTest, SwitchExplainsItselfWhileAideIsOn)
{
    open();
    ASSERT_TRUE (control<juce::Button> (orvane::Control::helpButton)->getToggleState());
    openLibraryMenu();
    auto* line = menuLine (caption);
    ASSERT_NE (line, nullptr);

    RealPointer pointer;
    auto* tips = restOn (*line, pointer);
    ASSERT_NE (tips, nullptr);
    EXPECT_EQ (tips->getTipFor (*line),
               orvane::test::utf8 (
                   "Interpolation alignée dans le temps, en BINAURAL HQ : entre les points mesurés, les réponses sont "
                   "alignées sur leur arrivée avant d'être mélangées, puis placées au retard interpolé. Évite le "
                   "filtrage en peigne dans les aigus quand la source passe entre deux points. Sans effet sur un "
                   "jeu sans attaque nette (réponses égalisées en champ diffus). Désactivée : l'interpolation "
                   "d'origine. Enregistrée avec le projet."));
    // The head tracking section keeps its own explanations beside it.
    EXPECT_EQ (tips->getTipFor (*menuLine ("INVERT YAW")), orvane::headTrackingTexts::explanation (orvane::headTrackingTexts::Item::invertYaw));

    juce::PopupMenu::dismissAllActiveMenus();
    ASSERT_TRUE (waitUntil ([] { return menuWindows().empty(); }));
    control<juce::Button> (orvane::Control::helpButton)->triggerClick();
    openLibraryMenu();
    EXPECT_FALSE (anyMenuTooltips());
}
