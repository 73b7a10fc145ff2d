#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace orvane::ParamIds
{
inline constexpr const char* drawMode     = "drawMode";
inline constexpr const char* length       = "length";
inline constexpr const char* smoothOn     = "smoothOn";
inline constexpr const char* smoothAmount = "smoothAmount";
inline constexpr const char* loop         = "loop";
inline constexpr const char* pathOn       = "pathOn";
inline constexpr const char* writeXYZ     = "writeXYZ";
inline constexpr const char* triggerMode  = "triggerMode";
inline constexpr const char* x            = "x";
inline constexpr const char* y            = "y";
inline constexpr const char* z            = "z";
inline constexpr const char* dryWet       = "dryWet";
inline constexpr const char* binauralHQ   = "binauralHQ";
inline constexpr const char* hrtfProfile  = "hrtfProfile";

inline constexpr int versionHint = 1;
} // namespace orvane::ParamIds

namespace orvane
{
// Beats per cycle for each `length` choice; the last choice ("Full Take") has no fixed length.
inline constexpr double lengthChoiceBeats[] = { 1, 2, 4, 8, 16, 32, 64, 128, 256, 512, -1 };
inline constexpr int fullTakeLengthIndex = 10;
inline constexpr int customHrtfProfileIndex = 6;
} // namespace orvane

juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

namespace orvane
{
// The raw values of every parameter, looked up once so the audio thread never
// searches the tree by name.
struct RawParameterValues
{
    explicit RawParameterValues (juce::AudioProcessorValueTreeState& state);

    std::atomic<float>* drawMode;
    std::atomic<float>* length;
    std::atomic<float>* smoothOn;
    std::atomic<float>* smoothAmount;
    std::atomic<float>* loop;
    std::atomic<float>* pathOn;
    std::atomic<float>* triggerMode;
    std::atomic<float>* x;
    std::atomic<float>* y;
    std::atomic<float>* z;
    std::atomic<float>* dryWet;
    std::atomic<float>* binauralHQ;
};
} // namespace orvane
