#pragma once

namespace orvane::platform
{
// A crash of this program ends it without a system dialog waiting for a click: the
// program that started it reports the failure.
void crashWithoutDialog();
} // namespace orvane::platform
