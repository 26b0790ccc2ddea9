#include "scenes/data/ValueSpec.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace scenes {

namespace {

std::string number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

} // namespace

bool ValueSpec::fits(const nlohmann::json& value) const {
    switch (kind_) {
    case Kind::Flag:
        return value.is_boolean();
    case Kind::Name:
        return value.is_string() && std::find(names_.begin(), names_.end(), value.get<std::string>()) != names_.end();
    case Kind::Whole:
        // Past the signed range a whole number fits no field; below it, compare as signed.
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return false;
        return value.is_number_integer() && value.get<std::int64_t>() >= min_ && value.get<std::int64_t>() <= max_;
    case Kind::Decimal:
        return value.is_number() && std::isfinite(value.get<double>()) && std::abs(value.get<double>()) <= limit_;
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
    case Kind::Name: {
        std::string list;
        for (const std::string& n : names_)
            list += (list.empty() ? "" : ", ") + ("\"" + n + "\"");
        return "one of " + list;
    }
    case Kind::Whole:
        return "a whole number " + std::to_string(min_) + "–" + std::to_string(max_);
    case Kind::Decimal:
        return "a number within ±" + number(limit_);
    }
    return "";
}

std::string jsonText(const nlohmann::json& value) {
    constexpr std::size_t kLongest = 40;
    std::string text = value.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "…";
    return text;
}

} // namespace scenes
