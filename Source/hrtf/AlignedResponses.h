#pragma once

#include "PreparedProfile.h"

namespace orvane
{
// Turns a prepared set into its aligned form: each response's onset goes into onsets and
// the response becomes its minimum-phase shape, which starts at tap 0. A set whose onsets
// would tell other interaural delays than its low frequencies do (responses without a sharp
// onset, such as diffuse-field equalised ones) stays as it is, onsets empty: it would lose
// its interaural delays. Off the audio thread.
void alignResponses (PreparedProfile& set, int taps, double sampleRate);
} // namespace orvane
