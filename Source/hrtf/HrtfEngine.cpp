#include "HrtfEngine.h"

namespace orvane
{
bool HrtfEngine::prepare (double sampleRate, HrtfProfile selected, const HrtfSetStore::FactoryProfiles& factory)
{
    const bool prepared = sets.prepare (sampleRate, factory);
    renderer.prepare (sampleRate, selected);
    return prepared;
}
} // namespace orvane
