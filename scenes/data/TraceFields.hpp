#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace scenes {

// An event's fields in a trace line, in the order they are written: a few named values built on
// the stack, so that reporting a callback allocates nothing. Numbers keep the kind a JSON value
// would give them (whole, unsigned, or a double, floats widened), so a line reads exactly as the
// same fields built as a JSON object would. Text is kept as a view unless it is handed over as
// a temporary std::string, which the fields then own; anything else goes in as a JSON value.
//
//     TraceFields{{"isGoal", isGoal}, {"area", areaName(area)}, {"position", {p.x, p.y}}}
class TraceFields {
public:
    using Json = nlohmann::ordered_json;
    // Up to four numbers written as a JSON array of doubles.
    struct Numbers {
        std::array<double, 4> values{};
        std::size_t count = 0;
    };
    using Value = std::variant<bool, int64_t, uint64_t, double, std::string_view, std::string, Numbers, Json>;

    struct Field {
        Field() = default;
        template <class V>
        Field(std::string_view name, V&& v) : key(name), value(valueOf(std::forward<V>(v))) {}
        Field(std::string_view name, std::initializer_list<double> numbers) : key(name), value(numbersOf(numbers)) {}

        std::string_view key;
        Value value;
    };

    static constexpr std::size_t kMostFields = 8;

    TraceFields() = default;
    TraceFields(std::initializer_list<Field> fields) {
        if (fields.size() > kMostFields) throw std::length_error("a trace line takes at most 8 fields");
        for (const Field& field : fields)
            fields_[count_++] = field;
    }
    // No fields (an event without arguments).
    static TraceFields object() { return {}; }

    const Field* begin() const { return fields_.data(); }
    const Field* end() const { return fields_.data() + count_; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

    // The fields as a JSON object (for a line kept for reading back, or written the slow way).
    Json toJson() const {
        Json object = Json::object();
        for (const Field& field : *this)
            object[std::string(field.key)] = toJson(field.value);
        return object;
    }
    static Json toJson(const Value& value) {
        return std::visit(
            [](const auto& v) -> Json {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, Numbers>) {
                    Json list = Json::array();
                    for (std::size_t i = 0; i < v.count; ++i)
                        list.push_back(v.values[i]);
                    return list;
                } else if constexpr (std::is_same_v<V, std::string_view>) {
                    return Json(std::string(v));
                } else {
                    return Json(v);
                }
            },
            value);
    }

private:
    template <class V>
    static Value valueOf(V&& value) {
        using T = std::remove_cvref_t<V>;
        if constexpr (std::is_same_v<T, bool>) {
            return value;
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<double>(value);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            return static_cast<int64_t>(value);
        } else if constexpr (std::is_integral_v<T>) {
            return static_cast<uint64_t>(value);
        } else if constexpr (std::is_same_v<T, std::string> && !std::is_lvalue_reference_v<V>) {
            return std::string(std::move(value)); // a temporary: kept, or the view would dangle
        } else if constexpr (std::is_convertible_v<V, std::string_view>) {
            return std::string_view(value);
        } else {
            return Json(std::forward<V>(value));
        }
    }
    static Numbers numbersOf(std::initializer_list<double> numbers) {
        if (numbers.size() > 4) throw std::length_error("a trace field takes at most 4 numbers in a list");
        Numbers out;
        for (const double n : numbers)
            out.values[out.count++] = n;
        return out;
    }

    std::array<Field, kMostFields> fields_{};
    std::size_t count_ = 0;
};

} // namespace scenes
