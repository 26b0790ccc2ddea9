#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

namespace scenes {

// A file from outside opened for reading only when it is a regular file. The open does not block,
// so a FIFO with no writer cannot hold it; a folder, a FIFO or a device is refused with its reason.
class RegularFile {
public:
    // The open file, or why it cannot be read ("it is a folder", "not a regular file", or the
    // system's reason).
    static std::variant<RegularFile, std::string> open(const std::filesystem::path& file);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&&) = delete;
    RegularFile(const RegularFile&) = delete;
    ~RegularFile();

    int descriptor() const { return fd_; }
    std::uintmax_t size() const { return size_; }

private:
    RegularFile(int fd, std::uintmax_t size) : fd_(fd), size_(size) {}

    int fd_;
    std::uintmax_t size_;
};

} // namespace scenes
