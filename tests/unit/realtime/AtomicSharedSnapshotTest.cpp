/*
 * Tests how immutable MotionPath versions pass from a publisher to readers, and when a replaced
 * version is freed. Each test version repeats its number throughout its content, so a reader can
 * tell a whole version from a mixed or freed one. The single-threaded tests follow ownership
 * through reference counts and weak pointers, while the threaded ones count bad reads as thousands
 * of versions go by. The last tests publish through the audio processor, which must hold a
 * non-null path even after a null publication.
 */
#include <gtest/gtest.h>

#include "shell/PluginProcessor.h"
#include "realtime/AtomicSharedSnapshot.h"
#include "motion/MotionPath.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

// Publication of immutable path versions through AtomicSharedSnapshot.

using orvane::AtomicSharedSnapshot;
using orvane::MotionPath;
using orvane::MotionPoint;

namespace
{
using PathPointer = std::shared_ptr<const MotionPath>;
using Snapshot = AtomicSharedSnapshot<const MotionPath>;

// A version whose every point carries its version number in x, y and beat (and in the
// anchor), with z = the point's index, so that its length table is {0, 1, ..., n-1}.
MotionPath versionContent (int version, int numPoints)
{
    MotionPath path;
    path.anchorPpq = (double) version;

    for (int i = 0; i < numPoints; ++i)
        path.points.push_back ({ (float) version, (float) version, (float) i, (double) version });

    // Has to come after the last point is added: this fills the length table that
    // isConsistentVersion checks. Neighbouring points differ by 1 in z alone, so each segment is
    // exactly 1 long.
    path.rebuildGeometry();
    return path;
}

PathPointer makeVersion (int version, int numPoints = 8)
{
    return std::make_shared<const MotionPath> (versionContent (version, numPoints));
}

// True when `path` is exactly the content built by versionContent for its own version.
bool isConsistentVersion (const MotionPath& path, int numPoints)
{
    // The anchor serves as the reference for every other field, so content mixed from two versions
    // disagrees with it somewhere.
    const double v = path.anchorPpq;

    // Both sizes are checked first, which keeps the indexing in the loop within range.
    if (path.points.size() != (size_t) numPoints || path.cumulativeLengths.size() != (size_t) numPoints)
        return false;

    for (int i = 0; i < numPoints; ++i)
    {
        const auto& p = path.points[(size_t) i];

        // Exact comparison is right here: version numbers up to 4000 and indices up to 63 are
        // whole numbers that a float holds without rounding.
        if ((double) p.x != v || (double) p.y != v || p.z != (float) i || p.beat != v)
            return false;

        if (path.cumulativeLengths[(size_t) i] != (float) i)
            return false;
    }

    return true;
}
} // namespace

TEST (AtomicSharedSnapshot, DefaultConstructedHoldsNothingUntilPublished)
{
    Snapshot snapshot;
    EXPECT_EQ (snapshot.load(), nullptr);

    snapshot.publish (makeVersion (1));
    ASSERT_NE (snapshot.load(), nullptr);
    EXPECT_EQ (snapshot.load()->anchorPpq, 1.0);
}

TEST (AtomicSharedSnapshot, LoadReturnsTheCurrentVersionAsANewReference)
{
    auto v1 = makeVersion (1);
    const MotionPath* raw = v1.get();
    // The version is moved in, so v1 gives up its reference; with a copy the count below would be
    // 4 instead of 3. The raw address is taken beforehand because v1 is null from here on.
    Snapshot snapshot (std::move (v1));

    auto a = snapshot.load();
    auto b = snapshot.load();
    EXPECT_EQ (a.get(), raw);
    EXPECT_EQ (b.get(), raw);
    EXPECT_EQ (a.use_count(), 3); // the snapshot, a and b
}

TEST (AtomicSharedSnapshot, ReaderKeepsItsVersionWhileNewerOnesArePublished)
{
    Snapshot snapshot (makeVersion (1));

    auto reader = snapshot.load();
    // A weak pointer watches the version without owning it, so use_count() gives the real owners
    // and expired() tells when the version has been freed.
    const std::weak_ptr<const MotionPath> w1 = reader;
    const MotionPath* v1Address = reader.get();
    ASSERT_TRUE (isConsistentVersion (*reader, 8));

    std::weak_ptr<const MotionPath> w2;
    {
        // The inner scope and the move leave no strong reference to version 2 in the test.
        // Otherwise its count would be 2 below, and it could not expire when version 3 is
        // published.
        auto v2 = makeVersion (2);
        w2 = v2;
        snapshot.publish (std::move (v2));
    }

    // Version 1: now held by the reader alone, unchanged.
    EXPECT_EQ (w1.use_count(), 1);
    EXPECT_EQ (reader.get(), v1Address);
    EXPECT_EQ (reader->anchorPpq, 1.0);
    EXPECT_TRUE (isConsistentVersion (*reader, 8));

    // Version 2 is current, held by the snapshot only.
    EXPECT_EQ (w2.use_count(), 1);
    // The pointer returned by load() is a temporary that lets go at the end of the statement, so
    // this check does not keep version 2 alive.
    EXPECT_EQ (snapshot.load()->anchorPpq, 2.0);

    snapshot.publish (makeVersion (3));

    // Version 2 is freed as soon as version 3 replaces it; version 1 still lives.
    EXPECT_TRUE (w2.expired());
    EXPECT_FALSE (w1.expired());
    EXPECT_EQ (reader->anchorPpq, 1.0);
    EXPECT_TRUE (isConsistentVersion (*reader, 8));
    EXPECT_EQ (snapshot.load()->anchorPpq, 3.0);

    // Version 1 is freed when the reader lets it go.
    reader.reset();
    EXPECT_TRUE (w1.expired());
    EXPECT_EQ (snapshot.load()->anchorPpq, 3.0);
}

TEST (AtomicSharedSnapshot, SameContentPublishedTwiceGivesDistinctVersions)
{
    Snapshot snapshot (makeVersion (0));

    auto first = makeVersion (5);
    auto second = makeVersion (5);
    ASSERT_NE (first.get(), second.get());

    // Published by copy: the test keeps its own reference, to compare addresses now and to count
    // the remaining owners at the end.
    snapshot.publish (first);
    auto seenFirst = snapshot.load();
    EXPECT_EQ (seenFirst.get(), first.get());

    snapshot.publish (second);
    auto seenSecond = snapshot.load();
    EXPECT_EQ (seenSecond.get(), second.get());
    EXPECT_NE (seenSecond.get(), seenFirst.get());

    // Same content, two objects.
    EXPECT_EQ (seenFirst->anchorPpq, seenSecond->anchorPpq);
    EXPECT_EQ (seenFirst->cumulativeLengths, seenSecond->cumulativeLengths);
    EXPECT_EQ (seenFirst->points.size(), seenSecond->points.size());

    // The snapshot no longer holds the first one.
    seenFirst.reset();
    EXPECT_EQ (first.use_count(), 1);
}

TEST (AtomicSharedSnapshot, DestructionDropsTheSnapshotsReference)
{
    // Declared outside the block so that they outlive the snapshot and can show what its
    // destructor released.
    std::weak_ptr<const MotionPath> current, reader;
    PathPointer held;
    {
        Snapshot snapshot (makeVersion (1));
        held = snapshot.load();
        reader = held;
        snapshot.publish (makeVersion (2));
        // Only a weak pointer is kept from this load, which leaves the snapshot as the sole owner
        // of version 2. Version 1 is owned by `held` alone by now, so the end of the block must
        // free the former and spare the latter.
        current = snapshot.load();
        EXPECT_FALSE (current.expired());
    }

    EXPECT_TRUE (current.expired());
    EXPECT_FALSE (reader.expired());
    EXPECT_EQ (held->anchorPpq, 1.0);
}

TEST (AtomicSharedSnapshot, ConcurrentReadersNeverSeeANullOrHalfBuiltVersion)
{
    constexpr int numPoints = 64;
    constexpr int numVersions = 4000;
    constexpr int numReaders = 4;
    // A bound that ends a reader even if it never sees the publisher finish. A reader that stops
    // here skips the check for the last version.
    constexpr int maxReaderIterations = 400000;

    // Every version is destroyed by this deleter, which counts it and overwrites its content
    // first, so that a reader still holding a freed version would see it as inconsistent.
    std::atomic<int> created { 0 }, destroyed { 0 };
    const auto makeCounted = [&] (int version)
    {
        ++created;
        return PathPointer (new MotionPath (versionContent (version, numPoints)), [&destroyed] (const MotionPath* p)
                            {
                                auto* doomed = const_cast<MotionPath*> (p); // created non-const
                                // The anchor and the points get different values on purpose:
                                // isConsistentVersion compares the points with the anchor, so -1
                                // against -7 fails at the first point.
                                doomed->anchorPpq = -1.0;

                                for (auto& point : doomed->points)
                                    point = { -7.0f, -7.0f, -7.0f, -7.0 };

                                ++destroyed;
                                delete doomed;
                            });
    };

    // The threads only count what they see; the main thread checks the totals after the joins.
    std::atomic<bool> publisherDone { false };
    std::atomic<int> nullSeen { 0 }, inconsistentSeen { 0 }, wentBackwards { 0 }, lastVersionMissed { 0 };
    std::atomic<long> totalReads { 0 };

    {
        Snapshot snapshot (makeCounted (0));

        std::vector<std::thread> readers;

        for (int r = 0; r < numReaders; ++r)
            readers.emplace_back ([&, r]
                                  {
                                      // Version 0 is the lowest one, so the first load cannot
                                      // count as a step backwards.
                                      double lastVersion = 0.0;
                                      PathPointer kept; // a version held across several publications

                                      for (int i = 0; i < maxReaderIterations; ++i)
                                      {
                                          // The flag must be read before the load. If it is
                                          // already set, the last publication is over and the load
                                          // has to return version 4000. The other way round, a
                                          // reader could load version 3999, then see the flag set
                                          // and report a miss that never happened.
                                          const bool finished = publisherDone.load();
                                          const auto path = snapshot.load();
                                          ++totalReads;

                                          if (path == nullptr)
                                          {
                                              ++nullSeen;
                                              continue;
                                          }

                                          if (! isConsistentVersion (*path, numPoints))
                                              ++inconsistentSeen;

                                          if (path->anchorPpq < lastVersion)
                                              ++wentBackwards;

                                          lastVersion = path->anchorPpq;

                                          // Adding r staggers the readers: reader 0 changes its
                                          // kept version at i = 0, 64, 128, reader 1 at i = 63,
                                          // 127. The old one is checked just before it is let go,
                                          // after the publisher has had time to replace it.
                                          if ((i + r) % 64 == 0)
                                          {
                                              if (kept != nullptr && ! isConsistentVersion (*kept, numPoints))
                                                  ++inconsistentSeen;

                                              kept = path;
                                          }

                                          if (finished)
                                          {
                                              // Loaded after the last publication: must be the last version.
                                              if (path->anchorPpq != (double) numVersions)
                                                  ++lastVersionMissed;

                                              break;
                                          }
                                      }

                                      // The version still kept at the end gets a last check, as no
                                      // later exchange will look at it.
                                      if (kept != nullptr && ! isConsistentVersion (*kept, numPoints))
                                          ++inconsistentSeen;
                                  });

        std::thread publisher ([&]
                               {
                                   for (int v = 1; v <= numVersions; ++v)
                                   {
                                       snapshot.publish (makeCounted (v));

                                       // Yielding now and then gives the readers a chance to load
                                       // versions in between, rather than only the first and the
                                       // last.
                                       if (v % 16 == 0)
                                           std::this_thread::yield();
                                   }

                                   // Set only after the last publish has returned, which is what
                                   // the readers' check for the final version relies on.
                                   publisherDone = true;
                               });

        // All threads are joined before the counters are checked and before the snapshot they use
        // by reference goes out of scope. The joins also end the readers' own references, without
        // which the count of destroyed versions below could fall short.
        publisher.join();

        for (auto& t : readers)
            t.join();

        EXPECT_EQ (nullSeen.load(), 0);
        EXPECT_EQ (inconsistentSeen.load(), 0);
        EXPECT_EQ (wentBackwards.load(), 0);
        EXPECT_EQ (lastVersionMissed.load(), 0);
        EXPECT_GT (totalReads.load(), 0);

        const auto last = snapshot.load();
        ASSERT_NE (last, nullptr);
        EXPECT_EQ (last->anchorPpq, (double) numVersions);
        EXPECT_TRUE (isConsistentVersion (*last, numPoints));

        // Every replaced version has been freed, none twice; the current one lives.
        EXPECT_EQ (created.load(), numVersions + 1);
        // Of the 4001 versions created, 0 to 4000, only the current one is left, owned by the
        // snapshot and by `last`.
        EXPECT_EQ (destroyed.load(), numVersions);
    }

    // Both owners of version 4000 ended with the block, so the count goes from 4000 to 4001.
    EXPECT_EQ (destroyed.load(), numVersions + 1);
}

TEST (AtomicSharedSnapshot, RealtimeReadKeepsItsVersionUntilItEndsAndNeverFreesIt)
{
    Snapshot snapshot (makeVersion (1));
    std::weak_ptr<const MotionPath> first = snapshot.load();

    {
        // The realtime read lasts as long as this object, up to the closing brace. It holds off
        // the freeing of the version it sees, whoever replaces it meanwhile.
        const auto read = snapshot.readRealtime();
        snapshot.publish (makeVersion (2));

        // Retired, not freed: the read still sees version 1, whole.
        EXPECT_FALSE (first.expired());
        EXPECT_EQ (snapshot.getRetiredCount(), 1u);
        EXPECT_TRUE (isConsistentVersion (*read, 8));
        EXPECT_EQ (read->anchorPpq, 1.0);

        // Asking for the release during the read must free nothing; the same call after the block
        // does free version 1.
        snapshot.releaseRetired();
        EXPECT_FALSE (first.expired());
    }

    snapshot.releaseRetired();
    EXPECT_TRUE (first.expired());
    EXPECT_EQ (snapshot.getRetiredCount(), 0u);

    // Outside any read, a replaced version is freed at once by the publisher.
    std::weak_ptr<const MotionPath> second = snapshot.load();
    snapshot.publish (makeVersion (3));
    EXPECT_TRUE (second.expired());
    // The read is a temporary here and ends with the statement.
    EXPECT_EQ (snapshot.readRealtime()->anchorPpq, 3.0);
}

TEST (AtomicSharedSnapshot, RealtimeReaderSeesWholeVersionsWhileThousandsArePublished)
{
    constexpr int numPoints = 32;
    constexpr int numVersions = 4000;
    std::atomic<int> destroyed { 0 };

    // Freed versions are overwritten first, so a reader still using one would notice.
    const auto makeCounted = [&] (int version)
    {
        return PathPointer (new MotionPath (versionContent (version, numPoints)), [&destroyed] (const MotionPath* p)
                            {
                                auto* doomed = const_cast<MotionPath*> (p);
                                // The anchor stays as it was: no version from 0 to 4000 matches
                                // points at -7, so the check fails all the same.
                                for (auto& point : doomed->points)
                                    point = { -7.0f, -7.0f, -7.0f, -7.0 };
                                ++destroyed;
                                delete doomed;
                            });
    };

    Snapshot snapshot (makeCounted (0));
    std::atomic<bool> publisherDone { false };
    // A plain int is enough, because only the reader thread writes it and the main thread looks at
    // it after the join. `reads` is atomic since the main thread polls it while the reader runs.
    int inconsistent = 0;
    std::atomic<int> reads { 0 };

    std::thread reader ([&]
    {
        while (! publisherDone)
        {
            const auto read = snapshot.readRealtime();
            ++reads;

            // Hold the version for a while, as a block does.
            for (int pass = 0; pass < 4; ++pass)
                inconsistent += isConsistentVersion (*read, numPoints) ? 0 : 1;
        }
    });

    // On a busy machine the reader may not have started yet: publish only once it reads.
    while (reads == 0)
        std::this_thread::yield();

    for (int v = 1; v <= numVersions; ++v)
    {
        snapshot.publish (makeCounted (v));

        if (v % 64 == 0)
        {
            // Frees what was retired during reads, while the reader may be in the middle of
            // another one, so that releasing is tested against live reads too.
            snapshot.releaseRetired();
            std::this_thread::yield();
        }
    }

    // The order matters: the flag ends the loop, the join makes sure the last read is over, and
    // only then can a release free every retired version.
    publisherDone = true;
    reader.join();
    snapshot.releaseRetired();

    EXPECT_EQ (inconsistent, 0);
    // Publishing waited for the first read, so a count above 1 shows that the reader went on after
    // it.
    EXPECT_GT (reads.load(), 1);
    EXPECT_EQ (snapshot.getRetiredCount(), 0u);
    // 4001 versions were made and the snapshot, still alive here, owns the last one.
    EXPECT_EQ (destroyed.load(), numVersions);
}

//==============================================================================
// The processor's writer entry point.

TEST (AtomicSharedSnapshotProcessor, StartsWithAnEmptyPath)
{
    orvane::OrvaneAudioProcessor processor;
    const auto path = processor.getPublishedPath();
    // The path is non-null from construction on, before anything has been published.
    ASSERT_NE (path, nullptr);
    EXPECT_TRUE (path->points.empty());
    EXPECT_TRUE (path->cumulativeLengths.empty());
    EXPECT_EQ (path->anchorPpq, 0.0);
}

TEST (AtomicSharedSnapshotProcessor, PublishingNullLeavesAnEmptyNonNullPath)
{
    orvane::OrvaneAudioProcessor processor;
    // Kept until the end of the test, so that the address of the first path cannot be reused and
    // the comparison of addresses below is meaningful.
    const auto initial = processor.getPublishedPath();

    std::weak_ptr<const MotionPath> published;
    {
        MotionPath path;
        path.anchorPpq = 12.0;
        path.points = { { -1, 0, 0, 0 }, { 0, 0, 0, 1 }, { 0, 1, 0, 2 } };
        path.rebuildGeometry();
        auto shared = std::make_shared<const MotionPath> (path);
        published = shared;
        // Moved, so that the test is left with only the weak pointer and the processor's release
        // can be observed.
        processor.publishPath (std::move (shared));
    }

    {
        // The block ends this reference before null is published; held any longer, it would keep
        // the replaced version from expiring.
        const auto current = processor.getPublishedPath();
        ASSERT_NE (current, nullptr);
        EXPECT_EQ (current->points.size(), 3u);
        EXPECT_EQ (current->anchorPpq, 12.0);
    }

    processor.publishPath (nullptr);

    const auto current = processor.getPublishedPath();
    ASSERT_NE (current, nullptr);
    EXPECT_TRUE (current->points.empty());
    EXPECT_TRUE (current->cumulativeLengths.empty());
    EXPECT_EQ (current->anchorPpq, 0.0);
    EXPECT_NE (current.get(), initial.get()); // a new empty path, not the initial one
    EXPECT_TRUE (published.expired());         // the replaced version is freed

    // A second null publication still leaves a valid path; samplers accept it.
    processor.publishPath (nullptr);
    const auto again = processor.getPublishedPath();
    ASSERT_NE (again, nullptr);
    EXPECT_TRUE (again->points.empty());
    // With no points to sample between, the result is all zeros, so a caller needs no check for an
    // empty path.
    const auto sample = again->sampleByProgress (0.5f, 1.0f);
    EXPECT_EQ (sample.x, 0.0f);
    EXPECT_EQ (sample.y, 0.0f);
    EXPECT_EQ (sample.z, 0.0f);
    EXPECT_EQ (sample.beat, 0.0);
}
