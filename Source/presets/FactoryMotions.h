#pragma once

#include "motion/MotionPath.h"

#include <optional>

namespace orvane
{
// The ready-made motions offered before the user's presets, one row each in the table of
// FactoryMotions.cpp. Their ids (1..factoryMotionCount) double as the preset box's item ids.
constexpr int factoryMotionCount = 9;

bool isFactoryMotionId (int id);

// The text shown for a factory motion; "" for any other id.
const char* factoryMotionName (int id);

// The generated shape of a factory motion, 129 points over beats 0 to 4, its
// lengths built and its take anchored at anchorPpq; nothing for any other id.
std::optional<MotionPath> makeFactoryMotion (int id, double anchorPpq);
} // namespace orvane
