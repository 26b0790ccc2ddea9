/*
 * Builds the path of a value one step at a time from its parent's path, quoting as JSON a key that
 * is empty, starts with a digit or holds other characters than letters, digits and underscores.
 */
#include "scenes/data/JsonPath.hpp"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace scenes {

namespace {

bool plainName(const std::string& key) {
    const auto plain = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return !key.empty() && !std::isdigit(static_cast<unsigned char>(key[0])) &&
           std::all_of(key.begin(), key.end(), plain);
}

} // namespace

std::string memberPath(const std::string& parent, const std::string& key) {
    // ASCII output with replacement keeps a key with broken UTF-8 from throwing.
    if (!plainName(key))
        return parent + "[" + nlohmann::json(key).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace) + "]";
    return parent.empty() ? key : parent + "." + key;
}

std::string elementPath(const std::string& parent, std::size_t index) {
    return parent + "[" + std::to_string(index) + "]";
}

} // namespace scenes
