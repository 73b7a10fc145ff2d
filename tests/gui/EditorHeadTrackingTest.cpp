/*
 * Drives the head tracking section of the library menu through the real window, from a menu click
 * to the tracker's settings, its UDP receiver and the settings file. Tests put the receiver in a
 * known state with setReceiver, pick menu lines with choose, and then poll, because clicks,
 * dialogs and port changes take effect through the message loop or the receiver rather than at
 * once. Ports come from freeUdpPort, so that a test does not depend on a fixed port being free.
 */
#include "HeadTrackingFixture.h"
#include "LibraryMenuFixture.h"

#include "ui/HeadTrackingMenu.h"

namespace
{
using orvane::headTrackingTexts::Item;
using State = orvane::HeadTracker::State;

// The caption takes the port as well as the item, so a test that looks up the port line must pass
// the port currently set; the default serves items whose text does not show it.
juce::String captionOf (Item item, int port = orvane::HeadTrackingSettings::defaultPort)
{
    return orvane::headTrackingTexts::caption (item, port);
}

// The window on a processor made after HOME moved to a temporary folder, with the HRTF
// library menu's HEAD TRACKING section.
class EditorHeadTrackingTest : public HomeBeforeProcessor, public LibraryMenuTest
{
protected:
    // Menus and dialogs are closed first and given time to disappear, since their callbacks may
    // still reach the window and the tracker. The receiver is then switched off, which frees its
    // port for the next test, before the base class tears down the rest.
    void TearDown() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        for (auto* dialog : dialogs())
            dialog->exitModalState (0);
        waitUntil ([this] { return dialogs().empty() && menuWindows().empty(); });
        setReceiver (tracker(), false, orvane::HeadTrackingSettings::defaultPort);
        LibraryMenuTest::TearDown();
    }

    orvane::HeadTracker& tracker() { return processor.getHeadTracker(); }

    static std::vector<juce::AlertWindow*> dialogs()
    {
        std::vector<juce::AlertWindow*> found;
        // A box that has been answered can stay on the desktop for a moment. Asking for the modal
        // state leaves it out, so waiting for an empty list means waiting for the answer to be
        // taken.
        for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
            if (auto* box = dynamic_cast<juce::AlertWindow*> (juce::Desktop::getInstance().getComponent (i)); box != nullptr && box->isCurrentlyModal())
                found.push_back (box);
        return found;
    }

    // The open port dialog saying this, or none.
    static juce::AlertWindow* portDialogSaying (const juce::String& message)
    {
        // An alert window's description is its title, a full stop and its message. Requiring the
        // port field as well tells the entry dialog from a plain message box.
        for (auto* dialog : dialogs())
            if (dialog->getDescription() == "HEAD TRACKING. " + message && dialog->getTextEditor ("port") != nullptr)
                return dialog;
        return nullptr;
    }

    // triggerClick only posts the click, so the dialog is still open when this returns and callers
    // must wait for the outcome. A caption that matches no button does nothing.
    static void press (juce::AlertWindow& dialog, const juce::String& buttonText)
    {
        for (auto* child : dialog.getChildren())
            if (auto* button = dynamic_cast<juce::TextButton*> (child); button != nullptr && button->getButtonText() == buttonText)
                button->triggerClick();
    }

    bool listensOn (int port)
    {
        // State and port are read from one status, so a receiver still listening on its previous
        // port does not count.
        return waitUntil ([&] {
            const auto status = tracker().getStatus();
            return status.state == State::listening && status.port == port;
        });
    }

    juce::MemoryBlock stateBytes()
    {
        juce::MemoryBlock bytes;
        processor.getStateInformation (bytes);
        return bytes;
    }
};
} // namespace

// The switches change the settings file of this machine, never the project's state.
TEST_F (EditorHeadTrackingTest, SwitchesChangeThisMachinesSettingsAndNotTheProject)
{
    const auto file = orvane::HeadTrackingSettings::defaultFile();
    // Checked before any switch is touched: the test writes to this file, so it must lie under the
    // home folder in use.
    ASSERT_TRUE (file.isAChildOf (juce::File::getSpecialLocation (juce::File::userHomeDirectory)));
    const int port = freeUdpPort();
    setReceiver (tracker(), false, port);
    open();
    const auto before = stateBytes();

    using Settings = orvane::HeadTrackingSettings;
    // Pointers to members let one loop check a different flag for each menu item.
    const std::pair<Item, bool Settings::*> switches[] = {
        { Item::enabled, &Settings::enabled },         { Item::invertYaw, &Settings::invertYaw },
        { Item::invertPitch, &Settings::invertPitch }, { Item::invertRoll, &Settings::invertRoll },
        { Item::inRenders, &Settings::inRenders },
    };
    for (const auto& [item, flag] : switches)
    {
        SCOPED_TRACE (captionOf (item).toStdString());
        choose (captionOf (item, port));
        // The flag is copied into the capture by name because a C++17 lambda cannot capture a
        // structured binding directly. The next check reads the file again, which shows the switch
        // was stored and not just held in memory.
        EXPECT_TRUE (waitUntil ([&, flag = flag] { return tracker().getSettings().*flag; }));
        EXPECT_TRUE (Settings::load (file).*flag);
    }

    // The first switch turned the receiver on, so by now it must be bound to the port set at the
    // start, while the project state is still byte for byte the same.
    EXPECT_TRUE (listensOn (port));
    EXPECT_EQ (stateBytes(), before);

    // Chosen again, a switch goes off.
    choose (captionOf (Item::invertYaw, port));
    EXPECT_TRUE (waitUntil ([&] { return ! tracker().getSettings().invertYaw; }));
    choose (captionOf (Item::enabled, port));
    EXPECT_TRUE (waitUntil ([&] { return tracker().getStatus().state == State::off; }));
    EXPECT_FALSE (Settings::load (file).enabled);
    EXPECT_EQ (stateBytes(), before);
}

TEST_F (EditorHeadTrackingTest, RecentrerMakesThePresentOrientationTheFront)
{
    const int port = freeUdpPort();
    setReceiver (tracker(), true, port);
    ASSERT_TRUE (listensOn (port));
    open();

    // The message is handed straight to the tracker, so no network timing enters the test.
    tracker().handleMessage (juce::OSCMessage ("/ypr", 90.0f, 0.0f, 0.0f));
    ASSERT_NEAR (yawOf (tracker()), 90.0f, 0.01f);

    choose ("RECENTRER");
    EXPECT_TRUE (waitUntil ([&] { return std::abs (yawOf (tracker())) < 0.01f; })) << yawOf (tracker());

    // Recentring at 90 degrees makes that angle the new zero, so a raw yaw of 120 must now read
    // 120 - 90 = 30.
    tracker().handleMessage (juce::OSCMessage ("/ypr", 120.0f, 0.0f, 0.0f));
    EXPECT_NEAR (yawOf (tracker()), 30.0f, 0.01f);
}

// Refused entries bring the dialog back with the reason; a valid port rebinds the receiver.
TEST_F (EditorHeadTrackingTest, PortDialogTakesAPortFrom1024To65535Only)
{
    setReceiver (tracker(), true, freeUdpPort());
    const int start = tracker().getSettings().port;
    ASSERT_TRUE (listensOn (start));
    open();
    choose (captionOf (Item::port, start));

    auto* dialog = portDialogSaying (orvane::headTrackingTexts::portDialogMessage());
    // The dialog opens asynchronously, so the pointer from the line above may be null; the wait
    // looks again until it is found.
    ASSERT_TRUE (waitUntil ([&] { return (dialog = portDialogSaying (orvane::headTrackingTexts::portDialogMessage())) != nullptr; }));
    EXPECT_EQ (dialog->getTextEditorContents ("port"), juce::String (start));

    // One entry below the range, one above it and one that is no number. Each refusal opens a new
    // dialog, so the pointer is fetched again on every round, and the refused text must still be
    // in the field.
    for (const auto* typed : { "80", "70000", "huit mille" })
    {
        SCOPED_TRACE (typed);
        dialog->getTextEditor ("port")->setText (typed);
        press (*dialog, "OK");
        const auto refusal = orvane::headTrackingTexts::portRefusal (typed);
        ASSERT_TRUE (waitUntil ([&] { return (dialog = portDialogSaying (refusal)) != nullptr && dialogs().size() == 1; }));
        EXPECT_EQ (dialog->getTextEditorContents ("port"), typed);
        EXPECT_EQ (tracker().getSettings().port, start);
    }

    const int chosen = freeUdpPort();
    // The spaces around the number must be ignored, not refused.
    dialog->getTextEditor ("port")->setText (" " + juce::String (chosen) + " ");
    press (*dialog, "OK");
    EXPECT_TRUE (waitUntil ([] { return dialogs().empty(); }));
    EXPECT_EQ (tracker().getSettings().port, chosen);
    EXPECT_TRUE (listensOn (chosen));

    // CANCEL keeps the port.
    choose (captionOf (Item::port, chosen));
    ASSERT_TRUE (waitUntil ([&] { return (dialog = portDialogSaying (orvane::headTrackingTexts::portDialogMessage())) != nullptr; }));
    // 9999 lies within the accepted range, so an unchanged port can only come from the cancel, not
    // from a refusal.
    dialog->getTextEditor ("port")->setText ("9999");
    press (*dialog, "CANCEL");
    EXPECT_TRUE (waitUntil ([] { return dialogs().empty(); }));
    EXPECT_EQ (tracker().getSettings().port, chosen);
}

TEST_F (EditorHeadTrackingTest, MenuShowsTheReceiversStatus)
{
    const int port = freeUdpPort();
    open();

    struct Case { bool enabled; State state; };
    for (const auto& c : { Case { false, State::off }, Case { true, State::listening }, Case { true, State::portInUse } })
    {
        SCOPED_TRACE ((int) c.state);
        // The receiver is switched off first so that the port is free for the holder to bind. When
        // the receiver is then switched on in the last case, it finds the port taken.
        setReceiver (tracker(), false, port);
        const HeldUdpPort held (c.state == State::portInUse ? port : 0);
        ASSERT_TRUE (held.bound);
        setReceiver (tracker(), c.enabled, port);
        ASSERT_EQ (tracker().getStatus().state, c.state);

        openLibraryMenu();
        EXPECT_NE (menuLine (orvane::headTrackingTexts::status ({ c.state, port, -1.0 })), nullptr);
        // The menu must be gone before the next round, or the lookup could find a line of the old
        // one.
        juce::PopupMenu::dismissAllActiveMenus();
        ASSERT_TRUE (waitUntil ([] { return menuWindows().empty(); }));
    }
}

// Resting on an item of the section shows its explanation after the usual delay.
TEST_F (EditorHeadTrackingTest, ItemsExplainThemselvesOnHover)
{
    open();
    openLibraryMenu();
    auto* item = menuLine ("INVERT YAW");
    ASSERT_NE (item, nullptr);

    // Only this first tip comes from a real hover. The tip window it brings up is then asked
    // directly about the other components.
    RealPointer pointer;
    auto* tips = restOn (*item, pointer);
    ASSERT_NE (tips, nullptr);
    EXPECT_EQ (tips->getTipFor (*item), orvane::headTrackingTexts::explanation (Item::invertYaw));

    // Only the section's items: not the library's, not the window's controls.
    EXPECT_EQ (tips->getTipFor (*menuLine ("FABIAN    LIB")), "");
    EXPECT_EQ (tips->getTipFor (*control<juce::Button> (orvane::Control::clearButton)), "");
}
