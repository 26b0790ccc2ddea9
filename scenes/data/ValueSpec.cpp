/*
 * Holds the rule for one field's value and answers from it whether a JSON value fits, how to word
 * a refusal and which values lie at the limits. The kind decides which members count: min_ and
 * max_ for whole numbers, low_ and high_ for decimals, the name list for names. Limits are
 * inclusive.
 */
#include "scenes/data/ValueSpec.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace scenes {

namespace {

// Stream output drops trailing zeros: 0.5 stays "0.5", where std::to_string gives "0.500000".
std::string number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

} // namespace

ValueSpec ValueSpec::oneOf(std::vector<std::string> names, std::string what) {
    ValueSpec spec(Kind::Name, 0.0, 0, 0);
    // Copies of the spec share this one read-only list.
    spec.names_ = std::make_shared<const std::vector<std::string>>(std::move(names));
    spec.what_ = std::move(what);
    return spec;
}

bool ValueSpec::fits(const nlohmann::json& value) const {
    switch (kind_) {
    case Kind::Flag:
        return value.is_boolean();
    case Kind::Whole:
        // Past the signed range a whole number fits no field; below it, compare as signed.
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return false;
        // JSON 3.0 is a float to the library, so it does not fit a whole field, while 3 does fit a
        // decimal one.
        return value.is_number_integer() && value.get<std::int64_t>() >= min_ && value.get<std::int64_t>() <= max_;
    case Kind::Decimal:
        return value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() >= low_ &&
               value.get<double>() <= high_;
    case Kind::Name:
        return value.is_string() &&
               std::find(names_->begin(), names_->end(), value.get<std::string>()) != names_->end();
    }
    return false;
}

std::optional<std::string> ValueSpec::check(const nlohmann::json& value) const {
    if (fits(value)) return std::nullopt;
    return "expected " + expected() + ", got " + jsonText(value);
}

std::string ValueSpec::expected() const {
    switch (kind_) {
    case Kind::Flag:
        return "true or false";
    case Kind::Whole:
        return "a whole number " + std::to_string(min_) + "–" + std::to_string(max_);
    case Kind::Decimal:
        // Limits -2 and 2 read "within ±2"; 0 and 2 read "0–2".
        if (low_ == -high_) return "a number within ±" + number(high_);
        return "a number " + number(low_) + "–" + number(high_);
    case Kind::Name:
        return what_;
    }
    return "";
}

std::vector<nlohmann::json> ValueSpec::edges() const {
    switch (kind_) {
    case Kind::Flag:
        return {true, false};
    case Kind::Whole:
        // The third value is zero or the limit nearest to it: -5 to 5 gives -5, 5, 0, while 3 to 9
        // gives 3, 9, 3, so values can repeat.
        return {min_, max_, std::clamp<std::int64_t>(0, min_, max_)};
    case Kind::Decimal:
        return {low_, high_, std::clamp(0.0, low_, high_)};
    case Kind::Name:
        if (names_->empty()) return {};
        return {names_->front(), names_->back()};
    }
    return {};
}

std::string jsonText(const nlohmann::json& value) {
    constexpr std::size_t kLongest = 40;
    // Escaping to ASCII lets the cut below fall on any byte without splitting a UTF-8 character,
    // and `replace` keeps invalid UTF-8 from throwing.
    std::string text = value.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "…";
    return text;
}

} // namespace scenes
