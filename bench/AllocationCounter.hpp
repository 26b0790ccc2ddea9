#pragma once

// Counts heap allocations made through the global operator new in a benchmark program, so a
// figure can say how many a steady-state step makes (the target is none).
namespace bench {

long allocationCount();

} // namespace bench
