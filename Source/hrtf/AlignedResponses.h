#pragma once

#include "PreparedProfile.h"

namespace orvane
{
// Turns a prepared set into its aligned form: each response's onset goes into onsets and
// the response becomes its minimum-phase shape, which starts at tap 0. Off the audio thread.
void alignResponses (PreparedProfile& set, int taps);
} // namespace orvane
