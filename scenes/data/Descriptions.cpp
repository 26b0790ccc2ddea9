/*
 * Answers lookups by full name over the descriptions, kept in the order they were added; both
 * lookups share one search, which takes the list to scan as a member function pointer.
 */
#include "scenes/data/Descriptions.hpp"

namespace scenes {

namespace {

template <class Entry>
const Entry* findIn(const std::vector<ClassDescription>& classes, std::string_view name,
                    const std::vector<Entry>& (ClassDescription::*list)() const) {
    for (const ClassDescription& c : classes) {
        if (!c.alive()) continue;
        // The result points into the stored description, so it must not be kept across a later add
        // or clear.
        for (const Entry& e : (c.*list)())
            if (e.name == name) return &e;
    }
    return nullptr;
}

} // namespace

void Descriptions::add(const ClassDescription& description) {
    classes_.push_back(description);
    described.raise(classes_.back());
}

const ClassDescription::Field* Descriptions::field(std::string_view name) const {
    return findIn(classes_, name, &ClassDescription::fields);
}

const ClassDescription::Operation* Descriptions::operation(std::string_view name) const {
    return findIn(classes_, name, &ClassDescription::operations);
}

} // namespace scenes
