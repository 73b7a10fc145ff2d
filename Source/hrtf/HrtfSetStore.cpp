#include "HrtfSetStore.h"

#include <cmath>

namespace orvane
{
namespace
{
constexpr double minSampleRate = 8000.0;
constexpr double maxSampleRate = 384000.0;
} // namespace

bool HrtfSetStore::prepare (double sampleRate, const FactoryProfiles& factory, HrtfProfile selected,
                            Readiness readiness)
{
    ready = false;
    reusableCustom = std::move (installedCustom);
    customProfile.publish (nullptr);
    preparedSampleRate = 0.0;
    shape = {};

    if (! (std::isfinite (sampleRate) && sampleRate >= minSampleRate && sampleRate <= maxSampleRate))
    {
        factorySets = {};
        return false;
    }

    // The sets held until now are let go only once the new ones are found, so that a
    // preparation again at the same rate keeps them.
    std::array<SharedPreparedSets::Set, embeddedHrtfProfileCount> found;
    const auto bytes = readiness == Readiness::selectedFirst ? SharedPreparedSets::Bytes::livingWithTheProcess
                                                             : SharedPreparedSets::Bytes::anyLifetime;

    for (size_t k = 0; k < found.size(); ++k)
    {
        found[k] = shared.find (factory[k], sampleRate, bytes);

        if (found[k]->hasFailed() || ! (found[k]->getShape() == found[0]->getShape()))
        {
            factorySets = {};
            return false;
        }
    }

    factorySets = std::move (found);
    const size_t first = (size_t) std::max (0, factoryPositionOf ((int) selected));
    std::vector<SharedPreparedSets::Set> later;

    for (size_t k = 0; k < factorySets.size(); ++k)
    {
        if (readiness == Readiness::selectedFirst && k != first)
            later.push_back (factorySets[k]);
        else if (! shared.build (*factorySets[k]))
            return false;
    }

    shared.buildInBackground (later);
    shape = factorySets[0]->getShape();
    preparedSampleRate = sampleRate;
    ready = true;
    return true;
}

bool HrtfSetStore::installCustomProfile (EmbeddedHrtfProfile bytes)
{
    if (! ready)
        return false;

    auto set = shared.find (bytes, preparedSampleRate);
    reusableCustom.reset();

    if (! shared.build (*set) || ! (set->getShape() == shape))
        return false;

    installedCustom = set;
    customProfile.publish (std::shared_ptr<const PreparedProfile> (set, set->built()));
    return true;
}

void HrtfSetStore::clearCustomProfile()
{
    reusableCustom.reset();
    installedCustom.reset();
    customProfile.publish (nullptr);
}

void HrtfSetStore::setResponseForm (ResponseForm form, HrtfProfile)
{
    responseForm = form;
}

void HrtfSetStore::releaseRetiredProfiles()
{
    customProfile.releaseRetired();
}

void HrtfSetStore::buildNow (HrtfProfile profile) const
{
    if (const auto& set = factorySets[(size_t) std::max (0, factoryPositionOf ((int) profile))])
        shared.build (*set);
}

const PreparedProfile& HrtfSetStore::getEmbeddedProfile (HrtfProfile profile) const
{
    static const PreparedProfile none;
    buildNow (profile);
    const auto& set = factorySets[(size_t) std::max (0, factoryPositionOf ((int) profile))];
    return set != nullptr && set->built() != nullptr ? *set->built() : none;
}

const SharedPreparedSet* HrtfSetStore::factorySetOf (int profile) const noexcept
{
    const int position = factoryPositionOf (profile);
    return ready && position >= 0 ? factorySets[(size_t) position].get() : nullptr;
}

bool HrtfSetStore::isPending (int profile) const noexcept
{
    const auto* set = factorySetOf (profile);
    return set != nullptr && set->isPending();
}

bool HrtfSetStore::isAvailable (int profile) const
{
    if (profile == (int) HrtfProfile::customSofa)
        return availableSet (profile, customProfile.load().get()) != nullptr;

    const auto* set = factorySetOf (profile);
    return set != nullptr && ! set->hasFailed() && shape.taps > 0;
}

bool HrtfSetStore::isAvailableForAudio (int profile) const noexcept
{
    const auto custom = customProfile.readRealtime();
    return availableSet (profile, custom.get()) != nullptr || isPending (profile);
}

const PreparedProfile* HrtfSetStore::availableSet (int profile, const PreparedProfile* custom) const noexcept
{
    if (! ready || shape.taps < 1 || profile < 0 || profile >= hrtfProfileCount)
        return nullptr;

    if (profile == (int) HrtfProfile::customSofa)
        return custom;

    const auto* set = factorySetOf (profile);
    return set != nullptr ? set->built() : nullptr;
}
} // namespace orvane
