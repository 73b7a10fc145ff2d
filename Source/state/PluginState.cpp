#include "PluginState.h"

#include "Crc32.h"
#include "StateEnvelope.h"
#include "StrictUtf8.h"
#include "TextNumber.h"
#include "hrtf/RuntimeProfileFormat.h"

#include <cmath>
#include <limits>
#include <string_view>

namespace orvane::PluginState
{
namespace
{
const juce::Identifier paramType { "PARAM" }, paramIdId { "id" }, paramValueId { "value" };
const juce::Identifier anchorPpqId { "anchorPpq" };
const juce::Identifier xId { "x" }, yId { "y" }, zId { "z" }, beatId { "beat" };
const juce::Identifier formatVersionId { "formatVersion" }, displayNameId { "displayName" };
const juce::Identifier sourceSha256Id { "sourceSha256" }, runtimeDataId { "runtimeData" };
const juce::Identifier runtimeCrc32Id { "runtimeCrc32" };
constexpr int customHrtfFormatVersion = 1;

// The state is three levels deep; far deeper input is hostile and would exhaust the
// stack of the recursive XML parser.
constexpr int maxElementDepth = 64;

bool nestsDeeperThan (const char* text, size_t length, int limit)
{
    int depth = 0;
    bool inTag = false, closing = false;
    char quote = 0, previous = 0;

    for (size_t i = 0; i < length; ++i)
    {
        const char c = text[i];

        if (quote != 0)
        {
            if (c == quote)
                quote = 0;
        }
        else if (inTag)
        {
            if (c == '"' || c == '\'')
                quote = c;
            else if (c == '>')
            {
                inTag = false;
                if (closing || previous == '/')
                    --depth;
            }
        }
        else if (c == '<' && i + 1 < length && text[i + 1] != '?' && text[i + 1] != '!')
        {
            inTag = true;
            closing = text[i + 1] == '/';
            if (! closing && ++depth > limit)
                return true;
        }

        previous = c;
    }

    return false;
}

// The framework's parser accepts a document cut inside its root's start tag; a complete
// document always ends with the root's closing '>'.
bool endsLikeCompleteXml (const char* text, size_t length)
{
    while (length > 0 && (text[length - 1] == 0 || juce::CharacterFunctions::isWhitespace (text[length - 1])))
        --length;

    return length > 0 && text[length - 1] == '>';
}

// The framework's parser never returns from a processing instruction followed by text
// inside an element; the state holds none but the XML declaration at its start.
bool hasInstructionAfterDeclaration (const char* text, size_t length)
{
    const std::string_view document (text, length);
    auto start = document.find_first_not_of (" \t\r\n");

    if (start != std::string_view::npos && document.compare (start, 2, "<?") == 0)
    {
        const auto end = document.find ("?>", start + 2);
        start = end == std::string_view::npos ? length : end + 2;
    }

    return start != std::string_view::npos && start < length && document.find ("<?", start) != std::string_view::npos;
}

// "nan", "inf", out-of-range and missing values are 0, as for text that holds no number.
double textNumber (const juce::var& v)
{
    return readTextNumber (v.toString()).value;
}

juce::String crc32Text (const juce::MemoryBlock& bytes)
{
    return juce::String::toHexString ((juce::int64) crc32 (bytes.getData(), bytes.getSize())).paddedLeft ('0', 8);
}

// States written before the checksum existed have none and are taken as they are.
bool matchesStoredChecksum (const juce::ValueTree& tree, const juce::MemoryBlock& bytes)
{
    return ! tree.hasProperty (runtimeCrc32Id) || tree.getProperty (runtimeCrc32Id).toString() == crc32Text (bytes);
}

double number (const juce::ValueTree& tree, const juce::Identifier& name) { return textNumber (tree.getProperty (name)); }

bool isFloatCoordinate (const TextNumber& n)
{
    return ! n.unbounded && std::abs (n.value) <= (double) std::numeric_limits<float>::max();
}

// A coordinate is a 32-bit float; one no float holds reads as 0 here, but read() refuses
// the states that have one.
float coordinate (const juce::ValueTree& tree, const juce::Identifier& name)
{
    const auto n = readTextNumber (tree.getProperty (name).toString());
    return isFloatCoordinate (n) ? (float) n.value : 0.0f;
}

// NaN, an infinity or a number beyond the float range as a coordinate of the path the
// state would play (the first PATH element's).
bool holdsUnboundedCoordinate (const juce::ValueTree& state)
{
    for (const auto& point : state.getChildWithName (pathType))
        for (const auto* name : { &xId, &yId, &zId })
            if (! isFloatCoordinate (readTextNumber (point.getProperty (*name).toString())))
                return true;

    return false;
}
} // namespace

bool hasAlignedInterpolation (const juce::ValueTree& state)
{
    return textNumber (state.getProperty (alignedInterpolationId)) != 0.0;
}

void markAlignedInterpolation (juce::ValueTree& state, bool on)
{
    if (on)
        state.setProperty (alignedInterpolationId, 1, nullptr);
    else
        state.removeProperty (alignedInterpolationId, nullptr);
}

juce::ValueTree pathToTree (const MotionPath& path)
{
    juce::ValueTree tree (pathType);
    tree.setProperty (anchorPpqId, path.anchorPpq, nullptr);

    for (const auto& p : path.points)
    {
        juce::ValueTree point (pointType);
        point.setProperty (xId, (double) p.x, nullptr);
        point.setProperty (yId, (double) p.y, nullptr);
        point.setProperty (zId, (double) p.z, nullptr);
        point.setProperty (beatId, p.beat, nullptr);
        tree.appendChild (point, nullptr);
    }

    return tree;
}

MotionPath pathFromTree (const juce::ValueTree& tree)
{
    MotionPath path;

    if (! tree.isValid())
        return path;

    path.anchorPpq = number (tree, anchorPpqId);
    path.points.reserve ((size_t) tree.getNumChildren());

    for (const auto& child : tree)
        path.points.push_back ({ coordinate (child, xId), coordinate (child, yId), coordinate (child, zId),
                                 number (child, beatId) });

    path.rebuildGeometry();
    return path;
}

juce::ValueTree customHrtfToTree (const ImportedSofaProfile& set)
{
    juce::ValueTree tree (customHrtfType);
    tree.setProperty (formatVersionId, customHrtfFormatVersion, nullptr);
    tree.setProperty (displayNameId, set.displayName, nullptr);
    tree.setProperty (sourceSha256Id, set.sourceSha256, nullptr);
    tree.setProperty (runtimeDataId, set.runtimeData, nullptr);
    tree.setProperty (runtimeCrc32Id, crc32Text (set.runtimeData), nullptr);
    return tree;
}

bool customHrtfFromTree (const juce::ValueTree& tree, ImportedSofaProfile& set)
{
    if (textNumber (tree.getProperty (formatVersionId)) != (double) customHrtfFormatVersion)
        return false;

    const auto* bytes = tree.getProperty (runtimeDataId).getBinaryData();

    if (bytes == nullptr || ! validateRuntimeProfile ({ bytes->getData(), bytes->getSize() })
        || ! matchesStoredChecksum (tree, *bytes))
        return false;

    set.runtimeData = *bytes;
    set.displayName = tree.getProperty (displayNameId, "Custom SOFA").toString();
    set.sourceSha256 = tree.getProperty (sourceSha256Id).toString();
    return true;
}

Document read (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes < 9)
        return {};

    const auto* bytes = static_cast<const char*> (data);
    const auto storedLength = juce::ByteOrder::littleEndianInt (bytes + 4);
    const auto textLength = std::min ((size_t) sizeInBytes - 8, (size_t) storedLength);

    // The framework's parser reads past the end of malformed UTF-8.
    if (! isStrictUtf8 (bytes + 8, textLength)
        || ! endsLikeCompleteXml (bytes + 8, textLength) || nestsDeeperThan (bytes + 8, textLength, maxElementDepth)
        || hasInstructionAfterDeclaration (bytes + 8, textLength))
        return {};

    const auto xml = StateEnvelope::unwrap (data, sizeInBytes);

    if (xml == nullptr)
        return {};

    auto tree = juce::ValueTree::fromXml (*xml);

    if (! tree.hasType (stateType) || holdsUnboundedCoordinate (tree))
        return {};

    Document document { tree, nullptr };

    if (auto* custom = xml->getChildByName (customHrtfType))
    {
        xml->removeChildElement (custom, false);
        document.customHrtfElement.reset (custom);
    }

    return document;
}

juce::ValueTree treeFromBytes (const void* data, int sizeInBytes)
{
    return read (data, sizeInBytes).tree;
}

Parts split (const juce::ValueTree& state)
{
    Parts parts;
    parts.path = state.getChildWithName (pathType).createCopy();
    parts.customHrtf = state.getChildWithName (customHrtfType).createCopy();

    // Only the root's attributes and the first PARAM of each id are kept: anything else a
    // damaged state holds would be saved again and read differently the next time.
    // The root holds the window's settings and the aligned interpolation's mark, all whole
    // numbers; every value is read once here, within the range its readers convert it to.
    parts.parameters = juce::ValueTree (state.getType());

    for (int i = 0; i < state.getNumProperties(); ++i)
    {
        const auto name = state.getPropertyName (i);
        parts.parameters.setProperty (name, (int) juce::jlimit (-1.0e9, 1.0e9, textNumber (state.getProperty (name))), nullptr);
    }

    for (const auto& child : state)
    {
        const auto id = child.getProperty (paramIdId).toString();

        if (child.hasType (paramType) && id.isNotEmpty() && child.hasProperty (paramValueId)
            && ! parts.parameters.getChildWithProperty (paramIdId, id).isValid())
        {
            juce::ValueTree param (paramType);
            param.setProperty (paramIdId, id, nullptr);
            param.setProperty (paramValueId, juce::jlimit (-1.0e30, 1.0e30, textNumber (child.getProperty (paramValueId))), nullptr);
            parts.parameters.appendChild (param, nullptr);
        }
    }

    return parts;
}

juce::MemoryBlock write (const juce::ValueTree& parameters, const ImportedSofaProfile& custom, const MotionPath& path,
                         const juce::XmlElement* unreadCustom)
{
    auto state = parameters.createCopy();

    // An element with no bytes would hold no set.
    if (! custom.runtimeData.isEmpty())
        state.appendChild (customHrtfToTree (custom), nullptr);

    state.appendChild (pathToTree (path), nullptr);
    const auto xml = state.createXml();

    if (xml == nullptr)
        return {};

    // In the custom set's place, before PATH, as it came.
    if (unreadCustom != nullptr && custom.runtimeData.isEmpty())
        xml->insertChildElement (new juce::XmlElement (*unreadCustom), xml->getNumChildElements() - 1);

    return StateEnvelope::wrap (*xml);
}
} // namespace orvane::PluginState
