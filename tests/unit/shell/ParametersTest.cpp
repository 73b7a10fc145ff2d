/*
 * Checks that the typed parameter readings match the processor's hosted parameters, first in order
 * and then in converted value.
 */
#include "parameters/Parameters.h"

#include "shell/HostParameters.h"
#include "shell/PluginProcessor.h"
#include "support/SetRawParameter.h"

#include <gtest/gtest.h>

using orvane::test::setRaw;

TEST (Parameters, TypedReadingsFollowTheTableOrder)
{
    orvane::OrvaneAudioProcessor p;
    const auto& hosted = p.getParameters();
    ASSERT_EQ (hosted.size(), orvane::parameterCount);

    // The loop index is cast straight to the enum, so a parameter inserted in only one of the two
    // orders shifts the later ids and fails here.
    for (int i = 0; i < orvane::parameterCount; ++i)
        EXPECT_EQ (dynamic_cast<juce::RangedAudioParameter*> (hosted[i])->getParameterID(),
                   orvane::parameterId ((orvane::Parameter) i));
}

TEST (Parameters, TypedReadingsConvertTheRawValues)
{
    orvane::OrvaneAudioProcessor p;
    // The values object is built before the parameters are set, so its readings must follow later
    // changes and not a copy taken now.
    const orvane::ParameterValues values (orvane::liveParameterValues (p.getParameterState()));

    setRaw (p, orvane::ParamIds::drawMode, 1);
    setRaw (p, orvane::ParamIds::length, 10);
    setRaw (p, orvane::ParamIds::smoothAmount, 30);
    setRaw (p, orvane::ParamIds::triggerMode, 2);
    setRaw (p, orvane::ParamIds::dryWet, 25);
    setRaw (p, orvane::ParamIds::hrtfProfile, 6);
    setRaw (p, orvane::ParamIds::y, -0.5f);

    auto s = values.playbackSettings();
    EXPECT_EQ (s.drawMode, orvane::DrawMode::liveDraw);
    EXPECT_EQ (s.lengthIndex, 10);
    EXPECT_EQ (s.smooth, 0.0f); // SMOOTH is off
    EXPECT_EQ (s.triggerMode, orvane::TriggerMode::nextBar);
    EXPECT_FLOAT_EQ (values.dryWet(), 0.25f);
    EXPECT_EQ (values.hrtfProfile(), 6);
    EXPECT_FLOAT_EQ (values.position().y, -0.5f);

    setRaw (p, orvane::ParamIds::smoothOn, 1);
    // The stored amount of 30 percent was kept while SMOOTH was off and now reads as 0.3.
    EXPECT_FLOAT_EQ (values.playbackSettings().smooth, 0.3f);
}
