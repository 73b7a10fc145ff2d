/*
 * Defines the pthread lock and wait functions itself, so that calls bound to them first add one to
 * a per-thread tally and then go on to the real function through a table of pointers. A
 * LockCounter notes the tally when it is built and reports the growth since, so counters can nest
 * without resetting one another.
 */
#include "LockCounter.h"

#include <dlfcn.h>
#include <pthread.h>

#include <string>

namespace
{
thread_local std::size_t locksOnThisThread = 0;

// Under ThreadSanitizer these definitions take the place of its own wrappers, which must
// still see every lock: they are called when present, the C library's functions otherwise.
template <typename Function>
Function next (const char* name)
{
    if (void* wrapper = dlsym (RTLD_DEFAULT, (std::string ("__interceptor_") + name).c_str()))
        return reinterpret_cast<Function> (wrapper);

    // RTLD_NEXT searches only the objects after this one; a default search could return the
    // definitions below, which would then call themselves without end.
    return reinterpret_cast<Function> (dlsym (RTLD_NEXT, name));
}

// Resolved before main, so that no lookup happens inside a measured stretch.
struct RealFunctions
{
    int (*mutexLock) (pthread_mutex_t*) = next<int (*) (pthread_mutex_t*)> ("pthread_mutex_lock");
    int (*mutexTryLock) (pthread_mutex_t*) = next<int (*) (pthread_mutex_t*)> ("pthread_mutex_trylock");
    int (*condWait) (pthread_cond_t*, pthread_mutex_t*) = next<int (*) (pthread_cond_t*, pthread_mutex_t*)> ("pthread_cond_wait");
    int (*condTimedWait) (pthread_cond_t*, pthread_mutex_t*, const timespec*)
        = next<int (*) (pthread_cond_t*, pthread_mutex_t*, const timespec*)> ("pthread_cond_timedwait");
    int (*readLock) (pthread_rwlock_t*) = next<int (*) (pthread_rwlock_t*)> ("pthread_rwlock_rdlock");
    int (*writeLock) (pthread_rwlock_t*) = next<int (*) (pthread_rwlock_t*)> ("pthread_rwlock_wrlock");
};

RealFunctions& real()
{
    static RealFunctions functions;
    return functions;
}

// Calls real() for its effect alone; without it the first counted call would do the lookups.
[[maybe_unused]] const bool resolvedEarly = (real(), true);
} // namespace

namespace orvane::test
{
LockCounter::LockCounter() noexcept : startCount (locksOnThisThread) {}

// A tally of 7 at construction and 10 now gives 3. Read it on the constructing thread, since
// another thread's tally is unrelated to startCount.
std::size_t LockCounter::getCount() const noexcept { return locksOnThisThread - startCount; }
} // namespace orvane::test

extern "C"
{
int pthread_mutex_lock (pthread_mutex_t* m) { ++locksOnThisThread; return real().mutexLock (m); }
// Counted before the attempt, so a try that finds the mutex busy adds one too.
int pthread_mutex_trylock (pthread_mutex_t* m) { ++locksOnThisThread; return real().mutexTryLock (m); }
int pthread_cond_wait (pthread_cond_t* c, pthread_mutex_t* m) { ++locksOnThisThread; return real().condWait (c, m); }
int pthread_cond_timedwait (pthread_cond_t* c, pthread_mutex_t* m, const timespec* t)
{
    ++locksOnThisThread;
    return real().condTimedWait (c, m, t);
}
int pthread_rwlock_rdlock (pthread_rwlock_t* l) { ++locksOnThisThread; return real().readLock (l); }
int pthread_rwlock_wrlock (pthread_rwlock_t* l) { ++locksOnThisThread; return real().writeLock (l); }
}
