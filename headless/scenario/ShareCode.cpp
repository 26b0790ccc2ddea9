/*
 * Turns a run's settings and commands into a pasteable text and back. encode() builds a JSON
 * payload and hands it to frame(), which deflates it, sets the header before it and a CRC-32 after
 * it, and spells the bytes in base64url. decode() undoes this from the outside in: characters,
 * checksum, version, build, claimed size, inflation and at last the JSON, each stage relying on
 * the ones before it having passed. No state is kept between calls, and a refusal is returned as
 * text in place of the turn.
 */
#include "headless/scenario/ShareCode.hpp"

#include "BuildIdentity.hpp"
#include "scenes/data/JsonFile.hpp"
#include "scenes/data/MessageText.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <zlib.h>

namespace headless {

namespace {

using Json = nlohmann::json;
using Bytes = std::vector<unsigned char>;

// Two hex digits fit a byte, so this stands for 16 digits of the commit; buildBytes(), hexOf() and
// buildIdentity() all size themselves by it.
constexpr std::size_t kBuildBytes = 8;
// Version, build, the inflated size; then the deflated payload, then a CRC-32 of all before it.
constexpr std::size_t kHeaderBytes = 1 + kBuildBytes + 4;
constexpr std::size_t kChecksumBytes = 4;
// A character's position is its six-bit value. sextet() spells out the same order as ranges, so
// the two must change together.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string fail(const std::string& why) {
    return "share code: " + why;
}

// Three bytes make four characters; a last group of n bytes makes n + 1, without "=" padding. A
// single byte 0xFF sits at the top of its group as 0xFF0000, whose first two sextets are 63 and
// 48, so it comes out as "_w".
std::string base64url(const Bytes& bytes) {
    std::string text;
    text.reserve((bytes.size() * 4 + 2) / 3);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (n > 1) group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (n > 2) group |= bytes[i + 2];
        for (std::size_t k = 0; k <= n; ++k)
            text += kAlphabet[(group >> (18 - 6 * k)) & 63];
    }
    return text;
}

int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
}

// Lowest byte first whatever the host's byte order: 258 is written as 2, 1, 0, 0. getU32() reads
// the same order.
void putU32(Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

std::uint32_t getU32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint32_t checksum(const unsigned char* data, std::size_t size) {
    return static_cast<std::uint32_t>(::crc32(0L, data, static_cast<uInt>(size)));
}

// The identity's 16 hex digits as 8 bytes; anything else (no git) as zeros.
std::array<unsigned char, kBuildBytes> buildBytes(std::string_view build) {
    std::array<unsigned char, kBuildBytes> bytes{};
    if (build.size() != 2 * kBuildBytes) return bytes;
    for (std::size_t i = 0; i < 2 * kBuildBytes; ++i) {
        const char c = build[i];
        const int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (v < 0) return {};
        // The first digit of a pair ends up in the high half: for "a3" the byte is 0x0A, then 0x0A
        // << 4 | 3 = 0xA3.
        bytes[i / 2] = static_cast<unsigned char>(bytes[i / 2] << 4 | v);
    }
    return bytes;
}

// An id of zeros reads back as "none", the word buildIdentity() gives when it has no full commit,
// so decode() can compare the two as text.
std::string hexOf(const unsigned char* bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < kBuildBytes; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 15];
    }
    return text == std::string(2 * kBuildBytes, '0') ? "none" : text;
}

// The code's characters after its prefix, whitespace dropped, into `text`; or why it is refused.
std::optional<std::string> compact(std::string_view code, std::string& text) {
    // Bounded before anything is kept: a paste of a whole file stops here.
    if (code.size() > 2 * ShareCode::kMaxChars)
        return fail("longer than " + std::to_string(ShareCode::kMaxChars) + " characters");
    for (const char c : code)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') text += c;
    if (text.empty()) return fail("empty");
    if (text.size() > ShareCode::kMaxChars)
        return fail("longer than " + std::to_string(ShareCode::kMaxChars) + " characters");
    if (text.compare(0, ShareCode::kPrefix.size(), ShareCode::kPrefix) != 0)
        return fail("not a share code: it does not start with " + scenes::MessageText::quoted(ShareCode::kPrefix));
    text.erase(0, ShareCode::kPrefix.size());
    return std::nullopt;
}

} // namespace

std::string ShareCode::buildIdentity() {
    const std::string commit = SETPIECE_BUILD_COMMIT;
    return commit.size() >= 2 * kBuildBytes ? commit.substr(0, 2 * kBuildBytes) : "none";
}

std::string ShareCode::encode(const Scenario& settings, const std::vector<Command>& commands, int firstFrame,
                              int lastFrame, std::string_view build) {
    Scenario played = settings;
    // Frames count from 0, so a turn ending at frame 119 needs 120 of them; decode() checks the
    // same relation.
    played.frames = lastFrame + 1;
    // An "until" could end the replay before the turn's last frame, and decode() refuses a code
    // that has one.
    played.until.reset();
    played.untilCount = 1;
    nlohmann::ordered_json scenario = scenarioSettingsJson(played);
    // The pacing and the panels as the run had them, whatever a later build's defaults say.
    scenario["classic"] = settings.classic.value_or(false);
    scenario["tune"] = settings.tune.value_or(true);
    nlohmann::ordered_json script = nlohmann::ordered_json::array();
    for (const Command& command : commands) {
        // Skips rather than stops, so the commands need not be sorted by frame; those kept stay in
        // the order given.
        if (frameOf(command) > lastFrame) continue;
        nlohmann::ordered_json entry{{"frame", frameOf(command)}};
        entry.update(commandJson(command));
        script.push_back(std::move(entry));
    }
    scenario["script"] = std::move(script);
    const nlohmann::ordered_json payload{{"scenario", std::move(scenario)}, {"turn", {firstFrame, lastFrame}}};
    const std::string text = payload.dump();
    return frame(kVersion, build, static_cast<std::uint32_t>(text.size()), text);
}

std::string ShareCode::frame(int version, std::string_view build, std::uint32_t claimedSize, std::string_view payload) {
    // compress2() reads the buffer's capacity from deflatedSize and leaves the real length there,
    // hence the worst-case size first and the resize after.
    uLongf deflatedSize = compressBound(static_cast<uLong>(payload.size()));
    Bytes deflated(deflatedSize);
    compress2(deflated.data(), &deflatedSize, reinterpret_cast<const Bytes::value_type*>(payload.data()),
              static_cast<uLong>(payload.size()), Z_BEST_COMPRESSION);
    deflated.resize(deflatedSize);

    Bytes bytes;
    bytes.push_back(static_cast<unsigned char>(version));
    const auto id = buildBytes(build);
    bytes.insert(bytes.end(), id.begin(), id.end());
    putU32(bytes, claimedSize);
    bytes.insert(bytes.end(), deflated.begin(), deflated.end());
    // Covers every byte so far, header as well as payload, so it has to be appended last.
    putU32(bytes, checksum(bytes.data(), bytes.size()));
    return std::string(kPrefix) + base64url(bytes);
}

std::variant<ShareCode::Turn, std::string> ShareCode::decode(std::string_view code) {
    std::string text;
    if (auto refused = compact(code, text)) return *refused;

    Bytes bytes;
    bytes.reserve(text.size() * 3 / 4 + 3);
    std::uint32_t group = 0;
    int bits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int v = sextet(text[i]);
        if (v < 0)
            return fail("a character no share code has, " + scenes::MessageText::quoted(text.substr(i, 1)) +
                        ", at character " + std::to_string(i + 1 + kPrefix.size()));
        // `group` holds only the bits not yet written out, at most six before this step, so it
        // stays within 12 bits. Four characters bring 24 bits, which leave as three bytes with
        // nothing over.
        group = group << 6 | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<unsigned char>(group >> bits));
            group &= (1u << bits) - 1;
        }
    }
    // One character past a whole group carries less than a byte: the code lost or gained one.
    if (bits >= 6 || group != 0 || bytes.size() < kHeaderBytes + kChecksumBytes) return fail("cut short or garbled");
    // At least 17 bytes are present by now, so neither this subtraction nor the header reads below
    // can leave the array.
    const std::size_t body = bytes.size() - kChecksumBytes;
    if (checksum(bytes.data(), body) != getU32(bytes.data() + body))
        return fail("garbled: its checksum does not match (a character changed, added or lost)");
    // Comes after the checksum, so that another version or build is reported only for a code that
    // arrived undamaged.
    if (bytes[0] != kVersion)
        return fail("version " + std::to_string(bytes[0]) + ", but this build reads version " +
                    std::to_string(kVersion));
    const std::string build = hexOf(bytes.data() + 1);
    if (build != buildIdentity())
        return fail("made by another build (" + build + "), which may play it otherwise: this is build " +
                    buildIdentity());
    // The size is only the code's own claim: it is bounded before the string below is allocated,
    // as four bytes could ask for nearly 4 GiB.
    const std::uint32_t size = getU32(bytes.data() + 1 + kBuildBytes);
    if (size > kMaxPayloadBytes)
        return fail("it says it holds " + std::to_string(size) + " bytes, more than the " +
                    std::to_string(kMaxPayloadBytes) + " a code may");
    std::string payload(size, '\0');
    uLongf inflated = size;
    const int status = uncompress(reinterpret_cast<Bytef*>(payload.data()), &inflated, bytes.data() + kHeaderBytes,
                                  static_cast<uLong>(body - kHeaderBytes));
    // uncompress() fails when the data needs more room than was claimed; the comparison catches
    // data that yields less.
    if (status != Z_OK || inflated != size) return fail("garbled: it does not inflate to the size it says");

    auto parsed = scenes::JsonFile::parse(payload, "share code");
    if (auto* e = std::get_if<scenes::JsonFileError>(&parsed)) return e->message;
    const Json& root = std::get<Json>(parsed);
    if (!root.is_object() || root.size() != 2 || !root.contains("scenario") || !root.contains("turn") ||
        !root["scenario"].is_object())
        return fail("not a turn: expected its scenario and its turn");
    const Json& turn = root["turn"];
    auto scenario = parseScenario(root["scenario"].dump(), "share code");
    if (auto* e = std::get_if<ScenarioError>(&scenario)) return e->message;
    Turn shared{std::get<Scenario>(std::move(scenario))};
    const int frames = shared.scenario.frames;
    // For a scenario of 120 frames the last frame must be 119 and the first from 0 to 119. The
    // comparisons are made in 64 bits, so the casts to int below lose nothing.
    if (!turn.is_array() || turn.size() != 2 || !turn[0].is_number_integer() || !turn[1].is_number_integer() ||
        turn[0].get<std::int64_t>() < 0 || turn[0].get<std::int64_t>() > turn[1].get<std::int64_t>() ||
        turn[1].get<std::int64_t>() != std::int64_t{frames} - 1)
        return fail("turn: expected its first and last frame, the last the run's own (" + std::to_string(frames - 1) +
                    ")");
    shared.firstFrame = static_cast<int>(turn[0].get<std::int64_t>());
    shared.lastFrame = static_cast<int>(turn[1].get<std::int64_t>());
    shared.scenario.recordedEnd = shared.lastFrame;
    if (shared.scenario.until) return fail("scenario: a turn plays to its last frame, with no \"until\"");
    return shared;
}

} // namespace headless
