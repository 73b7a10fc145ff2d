#pragma once

// 1 when the program is built with AddressSanitizer or ThreadSanitizer, whose runtimes
// own the allocator and intercept the pthread calls.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ORVANE_SANITIZED_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ORVANE_SANITIZED_BUILD 1
#endif
#endif

#ifndef ORVANE_SANITIZED_BUILD
#define ORVANE_SANITIZED_BUILD 0
#endif
