#include "scenes/parts/AdsConfig.hpp"

#include "engine/ads/AdNetworks.hpp"
#include "engine/core/World.hpp"
#include "game/ads/ADManager.hpp"
#include "scenes/data/JsonFile.hpp"
#include "scenes/data/SceneData.hpp"
#include "scenes/data/ValueSpec.hpp"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

namespace scenes {

namespace {

// One object of the file: every member it holds must be one the reader knows.
class Section {
public:
    Section(const nlohmann::json& object, std::string path) : object_(object), path_(std::move(path)) {}

    std::optional<std::string>
    check(const std::string& key,
          std::function<std::optional<std::string>(const nlohmann::json&, const std::string&)> read) {
        known_.push_back(key);
        const auto found = object_.find(key);
        if (found == object_.end()) return std::nullopt;
        return read(*found, JsonFile::path(path_, key));
    }
    std::optional<std::string> unknown() const {
        for (const auto& [key, value] : object_.items())
            if (std::find(known_.begin(), known_.end(), key) == known_.end())
                return JsonFile::path(path_, key) + ": unknown setting";
        return std::nullopt;
    }

private:
    const nlohmann::json& object_;
    std::string path_;
    std::vector<std::string> known_;
};

auto flag(bool& into) {
    return [&into](const nlohmann::json& v, const std::string& path) -> std::optional<std::string> {
        if (!v.is_boolean()) return path + ": expected true or false, got " + jsonText(v);
        into = v.get<bool>();
        return std::nullopt;
    };
}

// Identifiers are printable ASCII without spaces, as the networks' consoles give them.
auto identifier(std::string& into) {
    return [&into](const nlohmann::json& v, const std::string& path) -> std::optional<std::string> {
        if (!v.is_string()) return path + ": expected an identifier string, got " + jsonText(v);
        const auto& text = v.get_ref<const std::string&>();
        const bool printable = std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7f; });
        if (text.size() > AdsConfig::kLongestIdentifier || !printable)
            return path + ": expected at most " + std::to_string(AdsConfig::kLongestIdentifier) +
                   " printable characters without spaces, got " + jsonText(v);
        into = text;
        return std::nullopt;
    };
}

auto sevenDigits(std::string& into) {
    return [&into](const nlohmann::json& v, const std::string& path) -> std::optional<std::string> {
        const bool fits = v.is_string() && v.get_ref<const std::string&>().size() == 7 &&
                          std::all_of(v.get_ref<const std::string&>().begin(), v.get_ref<const std::string&>().end(),
                                      [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
        if (!fits) return path + ": expected a 7-digit number in a string, got " + jsonText(v);
        into = v.get<std::string>();
        return std::nullopt;
    };
}

auto seconds(double& into) {
    return [&into](const nlohmann::json& v, const std::string& path) -> std::optional<std::string> {
        if (auto misfit = ValueSpec::between(0.0, engine::AdSimulation::kLongestLatency).check(v))
            return path + ": " + *misfit;
        into = v.get<double>();
        return std::nullopt;
    };
}

using Reader = std::function<std::optional<std::string>(const nlohmann::json&, const std::string&)>;

Reader section(std::function<std::optional<std::string>(Section&)> fill) {
    return [fill](const nlohmann::json& v, const std::string& path) -> std::optional<std::string> {
        if (!v.is_object()) return path + ": expected an object, got " + jsonText(v);
        Section s(v, path);
        if (auto error = fill(s)) return error;
        return s.unknown();
    };
}

} // namespace

std::optional<std::string> AdsConfig::parse(const nlohmann::json& document, const std::string& file, AdsConfig& into) {
    AdsConfig c;
    const auto kestro = section([&c](Section& s) -> std::optional<std::string> {
        for (auto [key, read] : std::initializer_list<std::pair<const char*, Reader>>{
                 {"enabled", flag(c.enableKestro)},
                 {"smallBanner", identifier(c.smallBanner)},
                 {"adaptiveBanner", identifier(c.adaptiveBanner)},
                 {"bigBanner", identifier(c.bigBanner)},
                 {"interstitial", identifier(c.interstitial)},
                 {"rewarded", identifier(c.rewarded)},
                 {"appOpen", identifier(c.appOpen)},
                 {"testAdUnits", section([&c](Section& t) -> std::optional<std::string> {
                      for (auto [k, r] : std::initializer_list<std::pair<const char*, Reader>>{
                               {"banner", identifier(c.testBanner)},
                               {"interstitial", identifier(c.testInterstitial)},
                               {"rewarded", identifier(c.testRewarded)},
                               {"appOpen", identifier(c.testAppOpen)}})
                          if (auto error = t.check(k, r)) return error;
                      return std::nullopt;
                  })}})
            if (auto error = s.check(key, read)) return error;
        return std::nullopt;
    });
    const auto orrin = section([&c](Section& s) -> std::optional<std::string> {
        for (auto [key, read] : std::initializer_list<std::pair<const char*, Reader>>{
                 {"enabled", flag(c.enableOrrin)},
                 {"gameId", identifier(c.gameId)},
                 {"androidInterstitial", identifier(c.androidInterstitial)},
                 {"iosInterstitial", identifier(c.iosInterstitial)},
                 {"androidRewarded", identifier(c.androidRewarded)},
                 {"testPlacement", sevenDigits(c.testPlacement)}})
            if (auto error = s.check(key, read)) return error;
        return std::nullopt;
    });
    const auto simulation = section([&c](Section& s) -> std::optional<std::string> {
        for (auto [key, read] :
             std::initializer_list<std::pair<const char*, Reader>>{{"fill", flag(c.simulation.fill)},
                                                                   {"latency", seconds(c.simulation.latency)},
                                                                   {"loadError", flag(c.simulation.loadError)},
                                                                   {"showError", flag(c.simulation.showError)}})
            if (auto error = s.check(key, read)) return error;
        return std::nullopt;
    });
    const auto root = section([&](Section& s) -> std::optional<std::string> {
        for (auto [key, read] : std::initializer_list<std::pair<const char*, Reader>>{
                 {"testMode", flag(c.testMode)}, {"kestro", kestro}, {"orrin", orrin}, {"simulation", simulation}})
            if (auto error = s.check(key, read)) return error;
        return std::nullopt;
    });
    if (!document.is_object()) return file + ": expected an object, got " + jsonText(document);
    if (auto error = root(document, "")) return file + ": " + *error;
    into = std::move(c);
    return std::nullopt;
}

AdsConfig AdsConfig::read(engine::World& world) {
    AdsConfig config;
    useSceneData(world, "config/ads",
                 [&config](const nlohmann::json& root, const std::string& file) { return parse(root, file, config); });
    return config;
}

void AdsConfig::applyTo(engine::AdNetworks& networks) const {
    engine::SimulatedKestroSdk& kestro = networks.simulatedKestro();
    kestro.setTestAdUnit(engine::AdFormat::Banner, testBanner);
    kestro.setTestAdUnit(engine::AdFormat::Interstitial, testInterstitial);
    kestro.setTestAdUnit(engine::AdFormat::Rewarded, testRewarded);
    kestro.setTestAdUnit(engine::AdFormat::AppOpen, testAppOpen);
    networks.simulatedOrrin().setTestPlacement(testPlacement);
    networks.simulation() = simulation;
}

void AdsConfig::applyTo(game::ADManager& manager) const {
    manager.Enable_Kestro = enableKestro;
    manager.Enable_Orrin = enableOrrin;
    manager.Run_Ads_In_Test_Mode = testMode;
    manager.Kestro_Small_Banner_ID = smallBanner;
    manager.Kestro_Adptive_Banner_ID = adaptiveBanner;
    manager.Kestro_Big_Banner_ID = bigBanner;
    manager.Kestro_Interstial_ID = interstitial;
    manager.Kestro_Rewarded_ID = rewarded;
    manager.Kestro_App_Open_ID = appOpen;
    manager._androidGameId = gameId;
    if (!androidInterstitial.empty()) manager._androidAdUnitId = androidInterstitial;
    if (!iosInterstitial.empty()) manager._iOsAdUnitId = iosInterstitial;
}

} // namespace scenes
