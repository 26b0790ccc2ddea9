#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace testsupport {

// A real PNG of width x height black grey pixels, deflated as runs so that even a 13,000 px square
// takes about a megabyte on disk. Its image data inflates to `inflatedBytes` zeros, by default
// exactly what the rows need (a filter byte and `width` pixels each); more makes a file whose
// data outgrows its header. An interlaced one needs `inflatedBytes` given: its seven passes'
// rows, each with its filter byte.
std::string blackPng(std::uint32_t width, std::uint32_t height, std::optional<std::uint64_t> inflatedBytes = {},
                     bool interlaced = false);

} // namespace testsupport
