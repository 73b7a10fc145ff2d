/*
 * Checks the two flows through EditorLink: requests that stay pending until they are consumed, and
 * positions and progress values that one side publishes and the other reads.
 */
#include "motion/EditorLink.h"

#include <gtest/gtest.h>

TEST (EditorLink, RequestsWaitForThePlayAndAreConsumedOnce)
{
    orvane::EditorLink link;
    link.requestRestart();
    link.requestAnchorCapture();

    // Passing false must neither report nor clear the requests, or the next call would have
    // nothing to return. The restart request comes out as pathChanged.
    const auto whileStopped = link.consumeRequests (false);
    EXPECT_FALSE (whileStopped.pathChanged);
    EXPECT_FALSE (whileStopped.anchorCapture);

    const auto atPlay = link.consumeRequests (true);
    EXPECT_TRUE (atPlay.pathChanged);
    EXPECT_TRUE (atPlay.anchorCapture);

    const auto next = link.consumeRequests (true);
    EXPECT_FALSE (next.pathChanged);
    EXPECT_FALSE (next.anchorCapture);
}

TEST (EditorLink, ThePenOverridesOnlyWhileActiveAndTheLastPositionIsHeld)
{
    orvane::EditorLink link;
    link.setUiPosition ({ 0.25f, -0.5f, 0.75f, 3.0 });
    link.publishBlockEnd ({ { -0.1f, 0.2f, 0.3f, 0.0 }, 0.4f, 0.6f });

    auto sources = link.positionSources ({ 0.9f, 0.8f, 0.7f, 0.0 });
    // A stored UI position alone does not switch the source; only the active flag does. The held
    // position is the one last published.
    EXPECT_FALSE (sources.uiActive);
    EXPECT_EQ (sources.parameters.x, 0.9f);
    EXPECT_EQ (sources.held.y, 0.2f);

    link.setUiPositionActive (true);
    sources = link.positionSources ({});
    EXPECT_TRUE (sources.uiActive);
    EXPECT_EQ (sources.ui.z, 0.75f);

    EXPECT_EQ (link.getCurrentPosition().x, -0.1f);
    EXPECT_EQ (link.getTakeProgress(), 0.4f);
    EXPECT_EQ (link.getCycleProgress(), 0.6f);
}
