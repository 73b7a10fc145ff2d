/*
 * Goes through a table of modes, terminal states and elapsed times to pin down when progress is
 * shown.
 */
#include "ProgressMode.h"

#include <gtest/gtest.h>

using namespace orvane::host;

TEST (ProgressMode, AutoWaitsForATerminalAndASecondAlwaysAndNeverDoNot)
{
    // The rows at 0.99 and 1.0 seconds fix the threshold as inclusive. Automatic mode needs both a
    // terminal and the elapsed second, so even 30 seconds without a terminal show nothing; the
    // other two modes ignore both inputs.
    const struct
    {
        ProgressMode mode;
        bool toTerminal;
        double elapsedSeconds;
        bool shows;
    } cases[] = {
        { ProgressMode::automatic, true, 0.0, false },
        { ProgressMode::automatic, true, 0.99, false },
        { ProgressMode::automatic, true, 1.0, true },
        { ProgressMode::automatic, true, 30.0, true },
        { ProgressMode::automatic, false, 30.0, false },
        { ProgressMode::always, false, 0.0, true },
        { ProgressMode::always, true, 0.0, true },
        { ProgressMode::always, false, 30.0, true },
        { ProgressMode::never, true, 30.0, false },
        { ProgressMode::never, false, 0.0, false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (progressShows (c.mode, c.toTerminal, c.elapsedSeconds), c.shows)
            << "mode " << (int) c.mode << ", terminal " << c.toTerminal << ", " << c.elapsedSeconds << " s";
}
