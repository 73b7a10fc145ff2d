/*
 * Prepares the store of sets, then the renderer over it even if that failed, returning the store's
 * result.
 */
#include "HrtfEngine.h"

namespace orvane
{
bool HrtfEngine::prepare (double sampleRate, HrtfProfile selected, const HrtfSetStore::FactoryProfiles& factory,
                          HrtfSetStore::Readiness readiness)
{
    const bool prepared = sets.prepare (sampleRate, factory, selected, readiness);
    renderer.prepare (sampleRate, selected);
    return prepared;
}
} // namespace orvane
