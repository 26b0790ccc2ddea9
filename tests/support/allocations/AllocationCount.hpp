#pragma once

// Counts heap allocations made through the global operator new, so a test can require none and a
// benchmark can say how many a steady-state step makes. Link it into a program to count.
namespace testsupport {

// Allocations since the program started.
long allocationCount();

} // namespace testsupport
