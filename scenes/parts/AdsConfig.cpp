/*
 * Reads the ads settings from JSON, checks them strictly and copies them into the networks and the
 * orchestrator. Small readers each check one value and write it to a bound variable; section()
 * combines them into objects, and parse() combines the sections into the document. A reader
 * returns nothing on success or a message that starts with the path of the setting, and the first
 * message ends the reading. Everything is gathered in scratch values, so a refused document
 * changes nothing for the caller. The two applyTo overloads then hand the accepted values on, and
 * they leave the config itself unchanged.
 */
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
    // Keeps a reference to the JSON object, so the object must outlive the section; the path is
    // its own copy.
    Section(const nlohmann::json& object, std::string path) : object_(object), path_(std::move(path)) {}

    // Runs the reader on the member if it is there. An absent key is no error: the target keeps
    // the default it had, so a setting that is required needs a separate test.
    std::optional<std::string>
    check(const std::string& key,
          std::function<std::optional<std::string>(const nlohmann::json&, const std::string&)> read) {
        // Noted before the lookup, so known_ lists every key asked for, present or not.
        known_.push_back(key);
        const auto found = object_.find(key);
        if (found == object_.end()) return std::nullopt;
        return read(*found, JsonFile::path(path_, key));
    }
    // Meaningful only after the last check(), since a key not yet asked for counts as unknown. It
    // catches misspellings: "latancy" would otherwise be passed over and leave the default latency
    // in force.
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

// The reader keeps a reference to its target, which must outlive it, and writes only after the
// type has been accepted. The other readers here follow the same pattern.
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
        // Accepts the codes 33 to 126. Bytes of multi-byte UTF-8 characters fail whether char is
        // signed or not, being either negative or above 126. An empty string passes, and applyTo
        // checks for that before it replaces an ad unit.
        const bool printable = std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7f; });
        if (text.size() > AdsConfig::kLongestIdentifier || !printable)
            return path + ": expected at most " + std::to_string(AdsConfig::kLongestIdentifier) +
                   " printable characters without spaces, got " + jsonText(v);
        into = text;
        return std::nullopt;
    };
}

// Asks for a string, not a number, so that leading zeros survive: "0012345" is accepted and kept
// whole, while the number 12345 is refused.
auto sevenDigits(std::string& into) {
    return [&into](const nlohmann::json& v, const std::string& path) -> std::optional<std::string> {
        // The type test must come first, because get_ref throws on a value that is not a string.
        // The cast to unsigned char is needed since isdigit is undefined for negative values.
        const bool fits = v.is_string() && v.get_ref<const std::string&>().size() == 7 &&
                          std::all_of(v.get_ref<const std::string&>().begin(), v.get_ref<const std::string&>().end(),
                                      [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
        if (!fits) return path + ": expected a 7-digit number in a string, got " + jsonText(v);
        into = v.get<std::string>();
        return std::nullopt;
    };
}

// Uses the same upper limit as the "Ads.latency" operation, so the file and the scenarios accept
// the same range.
auto seconds(double& into) {
    return [&into](const nlohmann::json& v, const std::string& path) -> std::optional<std::string> {
        if (auto misfit = ValueSpec::between(0.0, engine::AdSimulation::kLongestLatency).check(v))
            return path + ": " + *misfit;
        into = v.get<double>();
        return std::nullopt;
    };
}

using Reader = std::function<std::optional<std::string>(const nlohmann::json&, const std::string&)>;

// Like seconds(), but limited by the longest wait that the policy allows instead of the longest
// latency.
Reader waitSeconds(double& into) {
    return [&into](const nlohmann::json& v, const std::string& path) -> std::optional<std::string> {
        if (auto misfit = ValueSpec::between(0.0, game::AdPolicy::kLongestWait).check(v)) return path + ": " + *misfit;
        into = v.get<double>();
        return std::nullopt;
    };
}

// One of a few names, each standing for a value.
template <class T>
Reader choice(T& into, std::initializer_list<std::pair<const char*, T>> names) {
    // Copied into a vector because the reader outlives this call, while the array behind an
    // initializer_list is gone once the calling expression ends.
    std::vector<std::pair<std::string, T>> table(names.begin(), names.end());
    std::string what = "one of";
    std::vector<std::string> spelled;
    // Builds the text for the error message together with the list of names. For "reload" it comes
    // to: one of "afterClose", "beforeShow".
    for (const auto& [name, value] : table) {
        what += (spelled.empty() ? " \"" : ", \"") + name + "\"";
        spelled.push_back(name);
    }
    // The table and the spec are captured by value and travel with the reader; only the target is
    // held by reference.
    return [&into, table, spec = ValueSpec::oneOf(spelled, what)](
               const nlohmann::json& v, const std::string& path) -> std::optional<std::string> {
        if (auto misfit = spec.check(v)) return path + ": " + *misfit;
        // Reading a string is valid here because the spec has accepted the value as one of the
        // names. The same table supplied those names, so one entry matches and the target is set.
        for (const auto& [name, value] : table)
            if (v.get_ref<const std::string&>() == name) into = value;
        return std::nullopt;
    };
}

using Placement = game::AdPlacement;
using Format = Placement::Format;

// One row of the placement table. What a banner or a network cannot do is refused here, so the
// orchestrator never meets it.
std::optional<std::string> placementRow(const nlohmann::json& row, const std::string& path, Placement& into) {
    if (!row.is_object()) return path + ": expected an object, got " + jsonText(row);
    // Tested up front, since check() would pass over a missing member without a word. The
    // remaining members are optional and keep the defaults of Placement.
    for (const char* required : {"name", "format", "unit"})
        if (!row.contains(required)) return path + ": missing \"" + std::string(required) + "\"";
    // Filled as a scratch row and moved out at the end, so a refused row leaves the caller's
    // placement as it was.
    Placement p;
    Section s(row, path);
    // The readers point into p and are used only within this function. Their order decides which
    // error is reported first, whatever the order in the file.
    const std::pair<const char*, Reader> readers[] = {
        {"name", identifier(p.name)},
        {"network", choice(p.network, {{"kestro", Placement::Network::Kestro}, {"orrin", Placement::Network::Orrin}})},
        {"format", choice(p.format, {{"banner", Format::Banner},
                                     {"mediumRectangle", Format::MediumRectangle},
                                     {"adaptiveBanner", Format::AdaptiveBanner},
                                     {"interstitial", Format::Interstitial},
                                     {"rewarded", Format::Rewarded},
                                     {"appOpen", Format::AppOpen}})},
        {"unit", identifier(p.unit)},
        {"position", choice(p.position, {{"top", engine::AdPosition::Top},
                                         {"bottom", engine::AdPosition::Bottom},
                                         {"topLeft", engine::AdPosition::TopLeft},
                                         {"topRight", engine::AdPosition::TopRight},
                                         {"bottomLeft", engine::AdPosition::BottomLeft},
                                         {"bottomRight", engine::AdPosition::BottomRight},
                                         {"center", engine::AdPosition::Center}})},
        {"reload", choice(p.reload, {{"afterClose", Placement::Reload::AfterClose},
                                     {"beforeShow", Placement::Reload::BeforeShow}})},
        {"break", [&p](const nlohmann::json& v, const std::string& at) -> std::optional<std::string> {
             // The break has its own limit, kLongestBreak, and is kept in seconds; fractions are
             // allowed.
             if (auto misfit = ValueSpec::between(0.0, AdsConfig::kLongestBreak).check(v)) return at + ": " + *misfit;
             p.breakSeconds = v.get<double>();
             return std::nullopt;
         }}};
    for (const auto& [key, read] : readers)
        if (auto error = s.check(key, read)) return error;
    if (auto error = s.unknown()) return error;
    // These rules link several members, so they wait until all of them have been read: format and
    // network may stand in any order in the file.
    if (p.banner()) {
        if (p.network == Placement::Network::Orrin)
            return JsonFile::path(path, "format") + ": the second network shows no banners, got " +
                   jsonText(row["format"]);
        // Tests whether the row holds the member, not its value, so even a break of 0 is refused
        // for a banner.
        if (row.contains("break")) return JsonFile::path(path, "break") + ": a banner has no ad break";
        // A banner may leave reload out or spell out "beforeShow"; "afterClose" is refused. The
        // test for presence matters, since a row without the member holds a default that the
        // author of the file did not choose.
        if (row.contains("reload") && p.reload != Placement::Reload::BeforeShow)
            return JsonFile::path(path, "reload") + ": a banner loads with each show, got " + jsonText(row["reload"]);
        // Sets the one value a banner can have, so a row that left reload out ends up the same as
        // one that gave it.
        p.reload = Placement::Reload::BeforeShow;
    } else if (row.contains("position")) {
        return JsonFile::path(path, "position") + ": a full-screen ad has no position";
    }
    into = std::move(p);
    return std::nullopt;
}

// The table: rows with names of their own, holding every placement the game's screens ask for.
Reader placementTable(std::vector<Placement>& into) {
    return [&into](const nlohmann::json& v, const std::string& path) -> std::optional<std::string> {
        if (!v.is_array()) return path + ": expected a list of placements, got " + jsonText(v);
        // Refused before a row is read, which also bounds the search for repeated names below.
        if (v.size() > AdsConfig::kMostPlacements)
            return path + ": expected at most " + std::to_string(AdsConfig::kMostPlacements) + " placements, got " +
                   std::to_string(v.size());
        std::vector<Placement> table;
        for (std::size_t i = 0; i < v.size(); ++i) {
            Placement row;
            if (auto error = placementRow(v[i], JsonFile::path(path, i), row)) return error;
            // Placements are asked for by name, so a second row of the same name would be
            // ambiguous. The comparison is exact: names that differ only in case count as
            // different.
            for (const Placement& earlier : table)
                if (earlier.name == row.name)
                    return JsonFile::path(JsonFile::path(path, i), "name") + ": \"" + row.name +
                           "\" is the name of an earlier placement";
            table.push_back(std::move(row));
        }
        // A missing placement is reported here, when the file is read, rather than when a screen
        // first asks for it. Rows beyond those asked for are allowed, and scenarios can show them
        // by name.
        for (const char* asked : game::ADManager::kAskedFor)
            if (std::none_of(table.begin(), table.end(), [asked](const Placement& p) { return p.name == asked; }))
                return path + ": missing \"" + std::string(asked) + "\", a placement the game asks for";
        into = std::move(table);
        return std::nullopt;
    };
}

// Turns a fill function into a reader for a nested object. The search for unknown members comes
// after the fill, once every known key has been asked for, so a bad value is reported ahead of a
// misspelled key.
Reader section(std::function<std::optional<std::string>(Section&)> fill) {
    return [fill](const nlohmann::json& v, const std::string& path) -> std::optional<std::string> {
        if (!v.is_object()) return path + ": expected an object, got " + jsonText(v);
        Section s(v, path);
        if (auto error = fill(s)) return error;
        return s.unknown();
    };
}

} // namespace

// Returns nothing on success, or else a message that starts with the file's name. All the readers
// below write into c, and `into` is replaced only when the whole document has passed.
std::optional<std::string> AdsConfig::parse(const nlohmann::json& document, const std::string& file, AdsConfig& into) {
    AdsConfig c;
    // The sections capture c by reference and run only when root is called further down; building
    // them reads nothing yet.
    const auto kestro = section([&c](Section& s) -> std::optional<std::string> {
        for (auto [key, read] : std::initializer_list<std::pair<const char*, Reader>>{
                 {"enabled", flag(c.enableKestro)},
                 {"testAdUnits", section([&c](Section& t) -> std::optional<std::string> {
                      // A section within a section: its messages carry the longer path, and its
                      // unknown members are searched for separately from those of the outer one.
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
    // All of these are optional. An identifier that is left out keeps its default, and for the ad
    // units an empty one means that the manager's own value stands.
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
    // The two waits go through waitSeconds, so they are held to the policy's limit rather than the
    // latency's.
    const auto policy = section([&c](Section& s) -> std::optional<std::string> {
        for (auto [key, read] : std::initializer_list<std::pair<const char*, Reader>>{
                 {"firstSessionAfterWin", flag(c.policy.firstSessionAfterWin)},
                 {"firstSessionSeconds", waitSeconds(c.policy.firstSessionSeconds)},
                 {"spacingSeconds", waitSeconds(c.policy.spacingSeconds)},
                 {"onPause", flag(c.policy.onPause)}})
            if (auto error = s.check(key, read)) return error;
        return std::nullopt;
    });
    // Members are read in the order of this list, so an error in "kestro" is reported before one
    // in "placements", wherever they stand in the file.
    const auto root = section([&](Section& s) -> std::optional<std::string> {
        for (auto [key, read] :
             std::initializer_list<std::pair<const char*, Reader>>{{"testMode", flag(c.testMode)},
                                                                   {"kestro", kestro},
                                                                   {"orrin", orrin},
                                                                   {"placements", placementTable(c.placements)},
                                                                   {"simulation", simulation},
                                                                   {"policy", policy}})
            if (auto error = s.check(key, read)) return error;
        return std::nullopt;
    });
    // Tested here although root tests it too: root is called with an empty path, so its own
    // message would start with nothing before the colon.
    if (!document.is_object()) return file + ": expected an object, got " + jsonText(document);
    if (auto error = root(document, "")) return file + ": " + *error;
    // check() lets absent members pass, so the one that is required is tested separately. An empty
    // document {} gets through root and is refused here.
    if (!document.contains("placements")) return file + ": missing \"placements\"";
    into = std::move(c);
    return std::nullopt;
}

// Starts from the defaults, and parse writes config only when it accepts the document, so a
// refused one leaves no partial settings in it.
AdsConfig AdsConfig::read(engine::World& world) {
    AdsConfig config;
    useSceneData(world, "config/ads",
                 [&config](const nlohmann::json& root, const std::string& file) { return parse(root, file, config); });
    return config;
}

// Replaces the simulation settings as a whole, including values set by a scenario.
// addAdOrchestrator therefore calls this only along with creating the simulated screen.
void AdsConfig::applyTo(engine::AdNetworks& networks) const {
    engine::SimulatedKestroSdk& kestro = networks.simulatedKestro();
    kestro.setTestAdUnit(engine::AdFormat::Banner, testBanner);
    kestro.setTestAdUnit(engine::AdFormat::Interstitial, testInterstitial);
    kestro.setTestAdUnit(engine::AdFormat::Rewarded, testRewarded);
    kestro.setTestAdUnit(engine::AdFormat::AppOpen, testAppOpen);
    networks.simulatedOrrin().setTestPlacement(testPlacement);
    networks.simulation() = simulation;
}

// Copies everything, placements included, so one config can serve several orchestrators and need
// not outlive them. The placement names are described from this copy afterwards.
void AdsConfig::applyTo(game::ADManager& manager) const {
    manager.Enable_Kestro = enableKestro;
    manager.Enable_Orrin = enableOrrin;
    manager.Run_Ads_In_Test_Mode = testMode;
    manager.placements = placements;
    manager.policy = policy;
    manager._androidGameId = gameId;
    // An empty id leaves the value the manager already has, so a file may leave the ad units out.
    // The game id above has no such test and is copied even when empty.
    if (!androidInterstitial.empty()) manager._androidAdUnitId = androidInterstitial;
    if (!iosInterstitial.empty()) manager._iOsAdUnitId = iosInterstitial;
}

} // namespace scenes
