#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace scenes {

// What a value from outside must be before it reaches a field or an operation: a number within
// ±limit, a whole number in a range, true/false, or one of a list of names. A value that passes
// converts to the field's or argument's type without loss of range and without wrap-around.
class ValueSpec {
public:
    static ValueSpec decimal(double limit) { return ValueSpec(Kind::Decimal, limit, 0, 0); }
    // A decimal in [min, max].
    static ValueSpec between(double min, double max) { return ValueSpec(Kind::Decimal, min, max); }
    static ValueSpec whole(std::int64_t min, std::int64_t max) { return ValueSpec(Kind::Whole, 0.0, min, max); }
    static ValueSpec flag() { return ValueSpec(Kind::Flag, 0.0, 0, 0); }
    // A string spelled exactly as one of `names`; `what` says in messages what they are ("a country name").
    static ValueSpec oneOf(std::vector<std::string> names, std::string what);
    // The whole range of a field's type.
    template <class T>
    static ValueSpec of() {
        if constexpr (std::is_same_v<T, bool>) {
            return flag();
        } else if constexpr (std::is_integral_v<T>) {
            return whole(std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        } else {
            static_assert(std::is_same_v<T, float>, "fields are float, whole numbers or bool");
            // No quantity of the game (metres, seconds, speeds, factors) comes near this, and
            // within it the physics stays finite.
            return decimal(kLargestTunable);
        }
    }

    // "expected <what>, got <value>" when the value does not fit.
    std::optional<std::string> check(const nlohmann::json& value) const;
    // What fits, as messages say it: "a whole number 0–13".
    std::string expected() const;
    // The values at the edges of what fits, and zero or false between them.
    std::vector<nlohmann::json> edges() const;

    static constexpr double kLargestTunable = 1e4;

private:
    enum class Kind { Decimal, Whole, Flag, Name };
    ValueSpec(Kind kind, double limit, std::int64_t min, std::int64_t max)
        : kind_(kind), low_(-limit), high_(limit), min_(min), max_(max) {}
    ValueSpec(Kind kind, double low, double high) : kind_(kind), low_(low), high_(high), min_(0), max_(0) {}
    bool fits(const nlohmann::json& value) const;

    Kind kind_;
    double low_; // decimals
    double high_;
    std::int64_t min_; // whole numbers
    std::int64_t max_;
    std::shared_ptr<const std::vector<std::string>> names_; // names
    std::string what_;
};

// A value as messages quote it: its JSON text on one line, cut short when long.
std::string jsonText(const nlohmann::json& value);

} // namespace scenes
