#pragma once

namespace orvane
{
// PATH DRAW traverses the drawn shape over the cycle length; LIVE DRAW replays a take
// with its recorded timing. The values are the drawMode parameter's choice indices.
enum class DrawMode { pathDraw = 0, liveDraw = 1 };

// When a newly drawn path starts in PATH DRAW. The values are the triggerMode choice indices.
enum class TriggerMode { now = 0, nextBeat = 1, nextBar = 2 };
} // namespace orvane
