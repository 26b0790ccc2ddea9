/*
 * Opens a path first and then judges the descriptor, not the path, so the file that was checked is
 * the very one the caller gets.
 */
#include "scenes/data/RegularFile.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scenes {

std::variant<RegularFile, std::string> RegularFile::open(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::string(std::strerror(errno));
    // Owns the descriptor from here on, so the early returns below close it.
    RegularFile opened(fd, 0);
    struct stat status {};
    if (::fstat(fd, &status) != 0) return std::string(std::strerror(errno));
    if (S_ISDIR(status.st_mode)) return std::string("it is a folder");
    if (!S_ISREG(status.st_mode)) return std::string("not a regular file");
    opened.size_ = static_cast<std::uintmax_t>(status.st_size);
    return opened;
}

RegularFile::RegularFile(RegularFile&& other) noexcept : fd_(other.fd_), size_(other.size_) {
    // Without the -1 both destructors would close the same descriptor.
    other.fd_ = -1;
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace scenes
