/*
 * Loads and saves the head tracking settings as the attributes of a single XML element. Loading
 * does not report failure: a missing file, unreadable XML or another root tag gives the default
 * settings. Saving returns the result of creating the folder or of replacing the file.
 */
#include "HeadTrackingSettings.h"

#include "state/FileReplacement.h"

namespace orvane
{
namespace
{
const juce::Identifier rootTag { "HEAD_TRACKING" };
const juce::Identifier enabledId { "enabled" }, portId { "port" }, invertYawId { "invertYaw" },
    invertPitchId { "invertPitch" }, invertRollId { "invertRoll" }, inRendersId { "inRenders" };

// Only the exact text "1" is on; a missing attribute or "true" is off.
bool flag (const juce::XmlElement& xml, const juce::Identifier& name)
{
    return xml.getStringAttribute (name) == "1";
}
} // namespace

bool HeadTrackingSettings::operator== (const HeadTrackingSettings& other) const noexcept
{
    // HeadTracker::setSettings() saves only when this finds a difference, so a new setting must be
    // compared here as well as loaded and saved.
    return enabled == other.enabled && port == other.port && invertYaw == other.invertYaw
        && invertPitch == other.invertPitch && invertRoll == other.invertRoll && inRenders == other.inRenders;
}

juce::File HeadTrackingSettings::defaultFile()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
        .getChildFile ("Kestrix")
        .getChildFile ("Orvane")
        .getChildFile ("HeadTracking.xml");
}

HeadTrackingSettings HeadTrackingSettings::load (const juce::File& file)
{
    HeadTrackingSettings settings;
    const auto xml = file.existsAsFile() ? juce::parseXML (file) : nullptr;

    if (xml == nullptr || ! xml->hasTagName (rootTag))
        return settings;

    settings.enabled = flag (*xml, enabledId);
    settings.invertYaw = flag (*xml, invertYawId);
    settings.invertPitch = flag (*xml, invertPitchId);
    settings.invertRoll = flag (*xml, invertRollId);
    settings.inRenders = flag (*xml, inRendersId);

    const auto port = xml->getStringAttribute (portId);
    // The digits and length are checked before the conversion, so the number is at most 99999 and
    // cannot overflow an int. "-5" and "123456" are refused, and the default port then stays.
    if (port.containsOnly ("0123456789") && port.length() <= 5 && isUsablePort (port.getIntValue()))
        settings.port = port.getIntValue();

    return settings;
}

juce::Result HeadTrackingSettings::save (const juce::File& file) const
{
    juce::XmlElement xml (rootTag);
    xml.setAttribute (enabledId, enabled ? 1 : 0);
    xml.setAttribute (portId, port);
    xml.setAttribute (invertYawId, invertYaw ? 1 : 0);
    xml.setAttribute (invertPitchId, invertPitch ? 1 : 0);
    xml.setAttribute (invertRollId, invertRoll ? 1 : 0);
    xml.setAttribute (inRendersId, inRenders ? 1 : 0);

    // A folder that already exists counts as success, so only a real failure ends the save here.
    if (const auto folder = file.getParentDirectory().createDirectory(); folder.failed())
        return folder;

    // The string must outlive the call below, which takes a pointer to its bytes.
    const auto text = xml.toString().toStdString();
    return replaceFileContents (file, text.data(), text.size());
}
} // namespace orvane
