/*
 * Runs the import job both ways: through a thread pool to its callback, and told to stop before it
 * starts, when the callback must stay silent.
 */
#include "hrtf/SofaImport.h"

#include "SofaTestSupport.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
using namespace orvane;

TEST (SofaImportJobTest, DeliversTheConversionToOnFinished)
{
    ORVANE_SKIP_UNLESS_PRESENT (orvane::test::debianKemarFile());

    juce::WaitableEvent finished;
    std::optional<SofaImportResult> delivered;
    // The callback runs on the pool's thread and stores the result before signalling, so the
    // waiting test reads a complete one.
    auto job = makeSofaImportJob (orvane::test::debianKemarFile(), [&] (SofaImportResult result)
    {
        delivered = std::move (result);
        finished.signal();
    });
    EXPECT_EQ (job->getJobName(), "Orvane SOFA import");

    juce::ThreadPool pool (1);
    // The pool takes ownership and deletes the job when it is done, hence the release.
    pool.addJob (job.release(), true);

    // A guard against a hang, not a timing requirement.
    ASSERT_TRUE (finished.wait (600000));
    ASSERT_TRUE (delivered.has_value());
    ASSERT_NE (delivered->profile, nullptr) << delivered->reason;
    EXPECT_EQ (delivered->profile->runtimeData.getSize(), 1751088u);
}

TEST (SofaImportJobTest, DiscardsTheResultWhenAskedToStop)
{
    // One path to a real measurement and one to no file: neither a profile nor a refusal may be
    // delivered.
    const juce::File files[] = {
        orvane::test::debianKemarFile(),
        juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("orvane-no-such-file.sofa"),
    };

    for (const auto& file : files)
    {
        SCOPED_TRACE (file.getFullPathName());
        bool called = false;
        auto job = makeSofaImportJob (file, [&] (SofaImportResult) { called = true; });

        // Set before runJob, which is called directly on this thread, so no timing is involved.
        job->signalJobShouldExit();
        EXPECT_EQ (job->runJob(), juce::ThreadPoolJob::jobHasFinished);
        EXPECT_FALSE (called);
    }
}
} // namespace
