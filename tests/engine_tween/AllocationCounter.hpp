#pragma once

namespace testsupport {

// Counts the program's heap allocations between start and stop (single-threaded use).
class AllocationCounter {
public:
    static void start();
    // The number of allocations since start().
    static int stop();
};

} // namespace testsupport
