#include "HrtfSetStore.h"

#include "OrvaneHrtfData.h"
#include "SampleRateRange.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvane
{
namespace
{
// The compiled-in sets are known by their address however they are prepared, so that an
// export finds the sets built while playing, and playing again those of the export.
SharedPreparedSets::Bytes kindOf (EmbeddedHrtfProfile bytes, HrtfSetStore::Readiness readiness)
{
    static const auto compiledIn = OrvaneHrtfData::embeddedProfiles();
    const bool isCompiledIn = std::any_of (compiledIn.begin(), compiledIn.end(), [bytes] (EmbeddedHrtfProfile set) {
        return set.data == bytes.data && set.size == bytes.size;
    });

    return isCompiledIn || readiness == HrtfSetStore::Readiness::selectedFirst
               ? SharedPreparedSets::Bytes::livingWithTheProcess
               : SharedPreparedSets::Bytes::anyLifetime;
}
} // namespace

bool HrtfSetStore::prepare (double sampleRate, const FactoryProfiles& factory, HrtfProfile selected,
                            Readiness readiness)
{
    ready = false;
    reusableCustom = std::move (installedCustom);
    reusableAlignedCustom = alignedCustom.load();
    customProfile.publish (nullptr);
    alignedCustom.publish (nullptr);

    for (auto& view : alignedFactory)
        view = nullptr;

    // Like the sets, their aligned forms are let go only once the new sets are found.
    const auto previousAligned = std::exchange (alignedFactoryHeld, {});
    preparedSampleRate = 0.0;
    shape = {};

    if (! (std::isfinite (sampleRate) && SampleRateRange::contains (sampleRate)))
    {
        factorySets = {};
        return false;
    }

    // The sets held until now are let go only once the new ones are found, so that a
    // preparation again at the same rate keeps them.
    std::array<SharedPreparedSets::Set, embeddedHrtfProfileCount> found;
    for (size_t k = 0; k < found.size(); ++k)
    {
        found[k] = shared.find (factory[k], sampleRate, kindOf (factory[k], readiness));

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
    preparedReadiness = readiness;
    shape = factorySets[0]->getShape();
    preparedSampleRate = sampleRate;
    ready = true;

    // Offline every aligned form is built now; live, one not yet built at this rate is built
    // in the background, its set heard as it is until then.
    if (responseForm.load() == ResponseForm::aligned)
        holdAlignedForms (selected, readiness == Readiness::everySet ? FormBuild::asPrepared : FormBuild::inBackground);

    return true;
}

bool HrtfSetStore::installCustomProfile (EmbeddedHrtfProfile bytes, FormBuild alignedBuild)
{
    if (! ready)
        return false;

    auto set = shared.find (bytes, preparedSampleRate);
    reusableCustom.reset();
    // Found again below when the set is the same.
    const auto previousAligned = std::move (reusableAlignedCustom);

    if (! shared.build (*set) || ! (set->getShape() == shape))
        return false;

    installedCustom = set;
    // The aligned form first: a render never sees the new set with the old one's aligned form
    // for longer than it takes to publish the second.
    publishAlignedCustom (alignedBuild);
    customProfile.publish (std::shared_ptr<const PreparedProfile> (set, set->built()));
    return true;
}

void HrtfSetStore::clearCustomProfile()
{
    reusableCustom.reset();
    reusableAlignedCustom.reset();
    installedCustom.reset();
    customProfile.publish (nullptr);
    alignedCustom.publish (nullptr);
}

void HrtfSetStore::setResponseForm (ResponseForm form, HrtfProfile selected, FormBuild build)
{
    // Until their aligned forms are built, the sets are rendered as they are.
    responseForm = form;

    if (form == ResponseForm::aligned && ready)
    {
        holdAlignedForms (selected, build);
        publishAlignedCustom (build);
    }
}

void HrtfSetStore::holdAlignedForms (HrtfProfile selected, FormBuild build)
{
    const int selectedPosition = factoryPositionOf ((int) selected);
    const int first = build == FormBuild::inBackground ? -1 : selectedPosition;
    const bool everySetNow = build == FormBuild::asPrepared && preparedReadiness == Readiness::everySet;
    std::vector<SharedPreparedSets::Set> later;

    for (size_t k = 0; k < alignedFactoryHeld.size(); ++k)
    {
        auto& held = alignedFactoryHeld[k];

        if (held == nullptr)
        {
            held = shared.alignedFormOf (factorySets[k]);
            alignedFactory[k] = held.get();
        }

        if ((int) k == first || everySetNow)
            shared.build (*held);
        else if ((int) k == selectedPosition)
            later.insert (later.begin(), held); // the one heard now comes first
        else
            later.push_back (held);
    }

    shared.buildInBackground (later);
}

void HrtfSetStore::publishAlignedCustom (FormBuild build)
{
    if (installedCustom == nullptr || responseForm.load() != ResponseForm::aligned)
    {
        alignedCustom.publish (nullptr);
        return;
    }

    auto aligned = shared.alignedFormOf (installedCustom);

    if (build == FormBuild::asPrepared)
        shared.build (*aligned);
    else
        shared.buildInBackground ({ aligned });

    alignedCustom.publish (std::move (aligned));
}

void HrtfSetStore::releaseRetiredProfiles()
{
    customProfile.releaseRetired();
    alignedCustom.releaseRetired();
}

void HrtfSetStore::buildNow (HrtfProfile profile) const
{
    const auto k = (size_t) std::max (0, factoryPositionOf ((int) profile));

    if (const auto& set = factorySets[k])
        shared.build (*set);

    if (const auto& aligned = alignedFactoryHeld[k]; aligned != nullptr && responseForm.load() == ResponseForm::aligned)
        shared.build (*aligned);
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

const PreparedProfile* HrtfSetStore::availableSet (int profile, const PreparedProfile* custom,
                                                   const SharedPreparedSet* alignedCustomSet) const noexcept
{
    if (! ready || shape.taps < 1 || profile < 0 || profile >= hrtfProfileCount)
        return nullptr;

    const bool aligned = responseForm.load (std::memory_order_relaxed) == ResponseForm::aligned;

    if (profile == (int) HrtfProfile::customSofa)
    {
        const auto* alignedBuilt = aligned && alignedCustomSet != nullptr ? alignedCustomSet->built() : nullptr;
        return custom != nullptr && alignedBuilt != nullptr ? alignedBuilt : custom;
    }

    const auto* set = factorySetOf (profile);
    const auto* grid = set != nullptr ? set->built() : nullptr;

    if (aligned && grid != nullptr)
        if (const auto* alignedSet = alignedFactory[(size_t) factoryPositionOf (profile)].load (std::memory_order_acquire))
            if (const auto* built = alignedSet->built())
                return built;

    return grid;
}
} // namespace orvane
