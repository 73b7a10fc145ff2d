/*
 * Works as a bounded stack: copies enter and leave at the back, and the front gives way when it
 * overflows.
 */
#include "PathHistory.h"

namespace orvane
{
void PathHistory::push (const MotionPath& path)
{
    entries.push_back (path);

    if (entries.size() > capacity)
        entries.pop_front();
}

std::optional<MotionPath> PathHistory::takeLatest()
{
    if (entries.empty())
        return std::nullopt;

    std::optional<MotionPath> latest (std::move (entries.back()));
    entries.pop_back();
    return latest;
}
} // namespace orvane
