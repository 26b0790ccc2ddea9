#pragma once

#include <fstream>
#include <optional>
#include <streambuf>
#include <string>

namespace app {

// The output of a replay: passes every character on to the trace's destination and compares the
// trace, line by line, with the one replayed, which it reads as it goes.
class ReplayCheck final : public std::streambuf {
public:
    ReplayCheck(std::streambuf& destination, const std::string& replayed);

    // Empty when the replay wrote the trace it replayed, byte for byte; else where it first did not.
    std::optional<std::string> difference();

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    void compareLine();

    std::streambuf& destination_;
    std::string name_;
    std::ifstream replayed_;
    std::string line_; // written since the last newline
    std::string expected_;
    std::size_t lines_ = 0;
    std::optional<std::size_t> firstDifference_;
};

} // namespace app
