/*
 * Checks web addresses and passes them to a replaceable opener, which by default starts xdg-open
 * as a separate process. openUrl runs the check first, and openUrlInDesktopBrowser relies on that,
 * as it does none itself.
 */
#include "engine/core/Application.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>
#include <cctype>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace engine {

Application::Application() : opener_(openUrlInDesktopBrowser) {}

bool Application::isWebAddress(std::string_view url) {
    auto startsWithNoCase = [&](std::string_view prefix) {
        return url.size() > prefix.size() && std::equal(prefix.begin(), prefix.end(), url.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    if (!startsWithNoCase("http://") && !startsWithNoCase("https://")) return false;
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) || c == ' '; });
}

bool Application::openUrl(std::string_view url) {
    if (!isWebAddress(url)) {
        Log::warning("Refused to open an address that is not http or https: " + std::string(url));
        return false;
    }
    // An empty opener gives false; calling it would throw std::bad_function_call.
    return opener_ && opener_(std::string(url));
}

bool openUrlInDesktopBrowser(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::error("Could not start xdg-open to open " + url);
        return false;
    }
    // xdg-open hands the address over and exits; reap it without holding up the frame.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    // True means the process started, not that a page opened.
    return true;
}

} // namespace engine
