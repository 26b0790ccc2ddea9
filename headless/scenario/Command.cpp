/*
 * Turns a command back into the JSON of a script entry by visiting the variant with one lambda for
 * each alternative. The frame is left out of that JSON and is had from frameOf, whose generic
 * lambda needs a frame member in every command struct.
 */
#include "headless/scenario/Command.hpp"

namespace headless {

namespace {

using Json = nlohmann::ordered_json;

// Gathers the lambdas' call operators into one overload set. A variant alternative that no lambda
// takes makes std::visit fail to compile.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

Json point(glm::vec2 p) {
    return Json::array({p.x, p.y});
}

} // namespace

int frameOf(const Command& command) {
    return std::visit([](const auto& c) { return c.frame; }, command);
}

Json commandJson(const Command& command) {
    return std::visit(
        Overloaded{
            [](const command::Pointer& c) {
                using Phase = command::Pointer::Phase;
                Json j{{"pointer", c.phase == Phase::Down ? "down" : c.phase == Phase::Move ? "move" : "up"}};
                // Only a position that is there is written: readCommand insists on "at" for "down"
                // and "move", but takes "up" without it.
                if (c.at) j["at"] = point(*c.at);
                return j;
            },
            [](const command::Touches& c) {
                return Json{{"touches", c.count}};
            },
            [](const command::Call& c) {
                Json j{{"call", c.name}};
                // The arguments go over as text, from nlohmann::json to the ordered_json used
                // here.
                if (!c.args.empty()) j["args"] = Json::parse(c.args.dump());
                return j;
            },
            [](const command::Set& c) {
                return Json{{"set", Json::parse(c.tunables.dump())}};
            },
            [](const command::Screen& c) {
                return Json{{"screen", Json::array({c.size.x, c.size.y})}};
            },
            [](const command::Pause& c) {
                return Json{{"pause", c.paused}};
            },
            [](const command::Scene& c) {
                return Json{{"scene", c.name}};
            },
            [](const command::Click& c) {
                return Json{{"click", c.object}};
            },
            [](const command::Slider& c) {
                return Json{{"slider", c.object}, {"value", c.value}};
            },
            [](const command::Toggle& c) {
                return Json{{"toggle", c.object}, {"value", c.on}};
            },
            [](const command::Type& c) {
                Json j{{"type", c.object}, {"text", c.text}};
                // A missing "erase" is read as 0, so 0 needs no key.
                if (c.erase > 0) j["erase"] = c.erase;
                return j;
            },
        },
        command);
}

} // namespace headless
