/*
 * Replaces the program's global allocation operators with ones that bump a single atomic counter
 * and then call malloc() or aligned_alloc(). The throwing forms go through countedOrThrow(), the
 * nothrow forms call counted() directly, and the delete forms end in free(). The counter only
 * grows, so a caller measures a stretch of code by the difference between two readings. Direct
 * calls to malloc() are not counted.
 */
#include "tests/support/allocations/AllocationCount.hpp"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialised, so it is ready before static constructors elsewhere start to allocate.
std::atomic<long> allocations{0};

void* counted(std::size_t size, std::size_t alignment) {
    // Relaxed order is enough: no increment is lost, and no other data is published through the
    // counter.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which countedOrThrow() would take for a failure.
    if (size == 0) size = 1;
    // The forms without an alignment pass 0 and end here. A larger one rounds the size up: 40
    // bytes at alignment 64 become (40 + 63) / 64 * 64 = 64.
    if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
    // aligned_alloc wants a size that is a multiple of the alignment.
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* countedOrThrow(std::size_t size, std::size_t alignment) {
    if (void* p = counted(size, alignment)) return p;
    throw std::bad_alloc();
}

} // namespace

long testsupport::allocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

// Every form of the global operators is replaced, so that no allocation made by the library's own
// operator new is handed to the free() below (AddressSanitizer reports such a pair as a mismatch).
void* operator new(std::size_t size) {
    return countedOrThrow(size, 0);
}
void* operator new[](std::size_t size) {
    return countedOrThrow(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return countedOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return countedOrThrow(size, static_cast<std::size_t>(alignment));
}
// The nothrow forms report failure by returning null, so they skip countedOrThrow().
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return counted(size, 0);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return counted(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return counted(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return counted(size, static_cast<std::size_t>(alignment));
}

// free() accepts null and takes blocks from malloc() and aligned_alloc() alike, so the size and
// alignment arguments can be ignored.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
