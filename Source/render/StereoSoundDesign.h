#pragma once

// The stereo spatialiser's sound design: how far each cue moves the sound. Changing a value
// changes the stereo sound of every saved project.
namespace orvane::stereoDesign
{
// The treble band is the input above this one-pole low-pass.
inline constexpr float presenceCutoffHz = 1800.0f;

// Behind, the back low-pass falls from the top of the band by up to backCutoffDropHz;
// each unit of height raises its cut-off by cutoffRiseAboveHz, each unit of depth
// lowers it by cutoffFallBelowHz; it never leaves lowest..highest.
inline constexpr float highestBackCutoffHz = 20000.0f;
inline constexpr float lowestBackCutoffHz = 1800.0f;
inline constexpr float backCutoffDropHz = 15000.0f;
inline constexpr float cutoffRiseAboveHz = 2800.0f;
inline constexpr float cutoffFallBelowHz = 4200.0f;
// The back low-pass is heard only once the source is this far behind.
inline constexpr float backThreshold = 1.0e-4f;

// Treble weights: a lift in front, a brightening above and a darkening below.
inline constexpr float presenceLift = 0.16f;
inline constexpr float trebleAbove = 0.48f;
inline constexpr float trebleBelow = 0.42f;

// The level drops behind and far above or below, never below quietestLevel.
inline constexpr float backLevelDrop = 0.38f;
inline constexpr float heightLevelDrop = 0.025f;
inline constexpr float quietestLevel = 0.48f;
} // namespace orvane::stereoDesign
