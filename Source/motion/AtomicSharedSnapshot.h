#pragma once

#include <memory>

namespace orvane
{
// Holds the current immutable version of a shared object. Writers publish whole
// new versions; readers load counted references and keep their version for as long
// as they hold it. The atomic shared_ptr access takes only a short internal lock
// around the pointer copy, never around an allocation or a destruction.
template <typename T>
class AtomicSharedSnapshot
{
public:
    using Pointer = std::shared_ptr<T>;

    AtomicSharedSnapshot() = default;
    explicit AtomicSharedSnapshot (Pointer initial) : current (std::move (initial)) {}

    AtomicSharedSnapshot (const AtomicSharedSnapshot&) = delete;
    AtomicSharedSnapshot& operator= (const AtomicSharedSnapshot&) = delete;

    Pointer load() const { return std::atomic_load (&current); }

    void publish (Pointer next)
    {
        // The previous version is released here, after the exchange has left the lock.
        auto previous = std::atomic_exchange (&current, std::move (next));
        previous.reset();
    }

private:
    Pointer current;
};
} // namespace orvane
