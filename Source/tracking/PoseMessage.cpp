/*
 * Recognises a pose message by the last part of its OSC address and copies its arguments into a
 * PoseReading. The shapes table ties each name to a kind and an argument count, and a mismatch
 * anywhere returns nothing rather than a half-filled reading.
 */
#include "PoseMessage.h"

#include <cmath>

namespace orvane
{
namespace
{
struct Shape
{
    const char* name;
    PoseReading::Kind kind;
    int count;
};

constexpr Shape shapes[] = {
    { "ypr", PoseReading::Kind::yawPitchRoll, 3 }, { "yaw", PoseReading::Kind::yaw, 1 },
    { "pitch", PoseReading::Kind::pitch, 1 },      { "roll", PoseReading::Kind::roll, 1 },
    { "quaternion", PoseReading::Kind::quaternion, 4 }, { "quat", PoseReading::Kind::quaternion, 4 },
};

const Shape* shapeNamed (const juce::String& lastPart)
{
    for (const auto& shape : shapes)
        if (lastPart == shape.name)
            return &shape;

    return nullptr;
}

std::optional<float> numberOf (const juce::OSCArgument& argument)
{
    if (argument.isFloat32())
        return argument.getFloat32();

    if (argument.isInt32())
        return (float) argument.getInt32();

    return std::nullopt;
}
} // namespace

std::optional<PoseReading> readPoseMessage (const juce::OSCMessage& message)
{
    const auto address = message.getAddressPattern().toString();
    // "/any/prefix/ypr" leaves "ypr"; the comparison is exact, including case.
    const auto* shape = shapeNamed (address.fromLastOccurrenceOf ("/", false, false));

    // The count is checked first, which keeps message[i] in range below.
    if (shape == nullptr || message.size() != shape->count)
        return std::nullopt;

    PoseReading reading;
    reading.kind = shape->kind;

    for (int i = 0; i < shape->count; ++i)
    {
        const auto value = numberOf (message[i]);

        if (! value.has_value() || ! std::isfinite (*value))
            return std::nullopt;

        // No shape has more than the array's four values; the unused ones stay zero.
        reading.values[(size_t) i] = *value;
    }

    return reading;
}
} // namespace orvane
