#pragma once

namespace orvane::platform
{
// The descriptor a program started as a ResultPipeProcess finds its result channel on.
constexpr int resultDescriptor = 3;
} // namespace orvane::platform
