#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace scenes {

// A call's arguments once they fit one of the operation's signatures, read as the signature
// declares them.
class OperationArguments {
public:
    explicit OperationArguments(const nlohmann::json& list) : list_(list) {}

    std::size_t size() const { return list_.size(); }
    float decimal(std::size_t i) const { return list_.at(i).get<float>(); }
    int whole(std::size_t i) const { return list_.at(i).get<int>(); }
    bool flag(std::size_t i) const { return list_.at(i).get<bool>(); }
    std::string name(std::size_t i) const { return list_.at(i).get<std::string>(); }

private:
    const nlohmann::json& list_;
};

} // namespace scenes
