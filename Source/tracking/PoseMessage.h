#pragma once

#include <juce_osc/juce_osc.h>

#include <array>
#include <optional>

namespace orvane
{
// What one OSC message from a head tracker says, whatever its address prefix:
// .../ypr f f f (degrees), .../yaw f, .../pitch f, .../roll f, or .../quaternion (or
// .../quat) f f f f as w, x, y, z. Ints count as floats.
struct PoseReading
{
    enum class Kind
    {
        yawPitchRoll,
        yaw,
        pitch,
        roll,
        quaternion
    };

    Kind kind = Kind::yawPitchRoll;
    std::array<float, 4> values {}; // as many as the kind has, in the message's order
};

// None for any other address, another number or type of arguments, or a value that is
// not finite.
std::optional<PoseReading> readPoseMessage (const juce::OSCMessage& message);
} // namespace orvane
