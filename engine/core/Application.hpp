#pragma once

#include "engine/core/Event.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class Platform { LinuxPlayer, Android, IPhonePlayer };
enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// Quit, pause and the outside world: the browser, the platform and the network state.
class Application {
public:
    // Opens the address in the user's browser. Only http and https addresses are accepted; the
    // browser is started directly (no shell), so an address cannot run commands.
    using UrlOpener = std::function<bool(const std::string& url)>;

    Application();

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    bool openUrl(std::string_view url);
    void setUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }
    static bool isWebAddress(std::string_view url);

    Platform platform() const { return platform_; }
    void setPlatform(Platform platform) { platform_ = platform; }
    Reachability reachability() const { return reachability_; }
    void setReachability(Reachability reachability) { reachability_ = reachability; }

    bool paused() const { return paused_; }

private:
    friend class World;

    bool quitRequested_ = false;
    bool paused_ = false;
    Platform platform_ = Platform::LinuxPlayer;
    Reachability reachability_ = Reachability::ViaLocalAreaNetwork;
    UrlOpener opener_;
};

// Starts xdg-open with the address as its only argument.
bool openUrlInDesktopBrowser(const std::string& url);

} // namespace engine
