#pragma once

#include <cstddef>
#include <string>

namespace scenes {

// Where a value sits in a JSON document, as messages name it: script[3].args[0],
// set["Shoot._speedMin"], Shoot._speedMin. A key that is not a plain name is quoted, so a path
// stays one line whatever the key holds.
std::string memberPath(const std::string& parent, const std::string& key);
std::string elementPath(const std::string& parent, std::size_t index);

} // namespace scenes
