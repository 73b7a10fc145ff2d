#pragma once

#include "motion/MotionPath.h"

#include <deque>
#include <optional>

namespace orvane
{
// The canvas's undo history: full copies of earlier paths, oldest first. Past its
// capacity the oldest copy is dropped.
class PathHistory
{
public:
    static constexpr size_t capacity = 32;

    void push (const MotionPath& path);
    // The most recent copy, removed from the history; nothing when it is empty.
    std::optional<MotionPath> takeLatest();
    void clear() noexcept { entries.clear(); }

    size_t size() const noexcept { return entries.size(); }

private:
    std::deque<MotionPath> entries;
};
} // namespace orvane
