/*
 * Draws a one-line progress bar on standard error and redraws it in place. update() decides
 * whether a draw is due, draw() composes the line, and clear() and finish() erase it. The drawn
 * flag ties them together: it tells whether a bar is on the screen now, so nothing is erased that
 * was not drawn.
 */
#include "TerminalProgress.h"

#include "platform/StandardError.h"

#include <iostream>

namespace orvane::host
{
namespace
{
constexpr double redrawEverySeconds = 0.1;
constexpr int barWidth = 28;

double now() { return juce::Time::getMillisecondCounterHiRes() * 0.001; }

juce::String clock (double seconds)
{
    // Minutes are not split into hours: 75 s gives 1:15 and 3700 s gives 61:40. Negative times
    // show as 0:00.
    const int s = juce::roundToInt (std::max (0.0, seconds));
    return juce::String (s / 60) + ":" + juce::String (s % 60).paddedLeft ('0', 2);
}

juce::String bar (double fraction)
{
    // Eighth blocks give the bar a smooth edge.
    static const char* const partials[] = { "", "▏", "▎", "▍", "▌", "▋", "▊", "▉" };
    // At 0.51, 0.51 * 28 * 8 = 114 eighths: 14 full blocks, one partial block of 2 eighths and 13
    // spaces, so the bar always fills 28 cells.
    const int eighths = juce::jlimit (0, barWidth * 8, (int) (fraction * barWidth * 8));
    juce::String text;

    for (int i = 0; i < eighths / 8; ++i)
        text << juce::String::fromUTF8 ("█");

    int cells = eighths / 8;
    if (eighths % 8 != 0 && cells < barWidth)
    {
        text << juce::String::fromUTF8 (partials[eighths % 8]);
        ++cells;
    }

    return text + juce::String::repeatedString (" ", barWidth - cells);
}
} // namespace

bool TerminalProgress::standardErrorIsTerminal()
{
    const auto* term = std::getenv ("TERM");
    return platform::standardErrorIsTerminal() && ! (term != nullptr && juce::String (term) == "dumb");
}

TerminalProgress::TerminalProgress (juce::String what, double seconds, ProgressMode shown)
    : label (std::move (what)), totalSeconds (seconds), mode (shown), toTerminal (standardErrorIsTerminal()),
      enabled (shown != ProgressMode::never), startTime (now())
{
}

TerminalProgress::~TerminalProgress()
{
    finish();
}

void TerminalProgress::update (double fraction)
{
    if (! enabled)
        return;

    const double t = now();
    const double elapsed = t - startTime;

    // The redraw limit holds only while a bar is shown, so after clear() the next update may draw
    // at once.
    if (! progressShows (mode, toTerminal, elapsed) || (drawn && t - lastDrawTime < redrawEverySeconds))
        return;

    lastDrawTime = t;
    draw (juce::jlimit (0.0, 1.0, fraction), elapsed);
}

void TerminalProgress::draw (double fraction, double elapsed)
{
    // With 60 s of audio half done after 5 s, the speed is 30 / 5 = 6.0× and the time left 5 * 0.5
    // / 0.5 = 5 s. The guards avoid dividing by zero at the start.
    const double speed = elapsed > 0.0 ? fraction * totalSeconds / elapsed : 0.0;
    const double remaining = fraction > 0.0 ? elapsed * (1.0 - fraction) / fraction : 0.0;

    juce::String line;
    line << label << " " << juce::String::fromUTF8 ("│") << bar (fraction) << juce::String::fromUTF8 ("│ ")
         << juce::String (juce::roundToInt (fraction * 100.0)).paddedLeft (' ', 3) << "%  "
         << clock (fraction * totalSeconds) << " / " << clock (totalSeconds) << "  "
         << juce::String (speed, 1) << juce::String::fromUTF8 ("×  ") << clock (remaining) << " left";

    // Returning to the first column and erasing the line keeps the tail of a longer earlier line
    // from showing.
    std::cerr << "\r\033[K" << line.toRawUTF8() << std::flush;
    drawn = true;
}

void TerminalProgress::clear()
{
    if (drawn)
        std::cerr << "\r\033[K" << std::flush;
    drawn = false;
}

// Later updates do nothing. A second call is harmless, as when the destructor follows an explicit
// finish().
void TerminalProgress::finish()
{
    clear();
    enabled = false;
}
} // namespace orvane::host
