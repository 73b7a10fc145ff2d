/*
 * Waits for something to appear on the screen by running the message loop in short slices and
 * testing an outcome after each. dispatchUntil is the shared loop; the public waits differ in the
 * outcome they pass and in how long and how often it is tested. They run JUCE's dispatch loop
 * themselves, so they belong on the message thread.
 */
#include "ScreenWatch.h"

#include "platform/ScreenPicture.h"

#include <juce_events/juce_events.h>

#include <cstring>

namespace orvane::host
{
namespace
{
// Far longer than a busy machine takes to paint a window or open a menu.
constexpr double deadlineMs = 10000.0;
constexpr double paintDeadlineMs = 30000.0;
// How long a picture stays the same to count as painted.
constexpr int steadyMilliseconds = 250;
constexpr int pollMilliseconds = 20;

void dispatch (int milliseconds) { juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds); }

double now() { return juce::Time::getMillisecondCounterHiRes(); }

// Compares row by row over the pixels alone, since lines may be padded in memory. An invalid
// picture equals nothing, not even another invalid one, so a failed grab never counts as steady.
bool samePixels (const juce::Image& a, const juce::Image& b)
{
    if (! a.isValid() || ! b.isValid() || a.getBounds() != b.getBounds())
        return false;

    const juce::Image::BitmapData pa (a, juce::Image::BitmapData::readOnly), pb (b, juce::Image::BitmapData::readOnly);
    for (int row = 0; row < a.getHeight(); ++row)
        if (std::memcmp (pa.getLinePointer (row), pb.getLinePointer (row), (size_t) (a.getWidth() * pa.pixelStride)) != 0)
            return false;
    return true;
}

template <typename Outcome>
bool dispatchUntil (Outcome&& outcome, double deadline, int everyMilliseconds = pollMilliseconds)
{
    // The deadline is checked between slices, so a wait can overrun it by one slice and one test.
    // The outcome is first tested after a slice, never before messages have been dispatched.
    for (const double start = now(); now() - start < deadline;)
    {
        dispatch (everyMilliseconds);
        if (outcome())
            return true;
    }
    return false;
}
} // namespace

juce::Image steadyPicture (juce::Rectangle<int> area)
{
    auto picture = platform::grabScreen (area);
    dispatchUntil ([&]
    {
        auto next = platform::grabScreen (area);
        const bool steady = samePixels (picture, next);
        // Each picture becomes the reference for the next, so only two grabs in a row have to
        // match. If none do by the deadline, the latest picture is returned all the same.
        picture = next;
        return steady;
    }, paintDeadlineMs, steadyMilliseconds);
    return picture;
}

bool waitForNewWindow (const std::set<platform::WindowId>& before)
{
    return dispatchUntil ([&]
    {
        for (const auto window : platform::shownWindows())
            if (before.count (window) == 0)
                return true;
        return false;
    }, deadlineMs);
}

bool waitForChange (juce::Rectangle<int> area, const juce::Image& before)
{
    return dispatchUntil ([&] { return ! samePixels (platform::grabScreen (area), before); }, deadlineMs);
}
} // namespace orvane::host
