#include "AllocationCounter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> counting{false};
std::atomic<int> allocations{0};
} // namespace

// The replaced global allocation functions; kept in their own file so that no call site sees them inline.
void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace testsupport {

void AllocationCounter::start() {
    allocations = 0;
    counting = true;
}

int AllocationCounter::stop() {
    counting = false;
    return allocations;
}

} // namespace testsupport
