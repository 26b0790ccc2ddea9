#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Tracked.hpp"

#include <cstdint>
#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// An object in a scene: name, tag, activation, a placement in a parent/child hierarchy, and
// components. Created and destroyed through its World.
class SceneObject final : public Tracked {
public:
    ~SceneObject() override;

    World& world() const { return *world_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    // Activation.
    bool activeSelf() const { return activeSelf_; }
    // Asked for every component several times a frame, and changed only by activation and
    // parent changes, which start a new epoch of the world's.
    bool activeInHierarchy() const {
        return activeEpoch_ == *activationEpoch_ ? activeInHierarchy_ : refreshActiveInHierarchy();
    }
    void setActive(bool active);

    // Placement, local to the parent.
    glm::vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(glm::vec3 p) { writeLocal(localPosition_, p); }
    glm::quat localRotation() const { return localRotation_; }
    void setLocalRotation(glm::quat q) { writeLocal(localRotation_, glm::normalize(q)); }
    glm::vec3 localScale() const { return localScale_; }
    void setLocalScale(glm::vec3 s) { writeLocal(localScale_, s); }
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(glm::vec3 degrees);

    // Placement in the world.
    glm::vec3 position() const;
    void setPosition(glm::vec3 p);
    glm::quat rotation() const;
    void setRotation(glm::quat q);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(glm::vec3 degrees);
    glm::vec3 lossyScale() const;
    glm::mat4 localToWorld() const;
    // Counts the changes to the world placement (its own, a parent's, a new parent): the same
    // count means the same position(), rotation() and lossyScale().
    uint64_t placementVersion() const { return placementVersion_; }

    glm::vec3 transformPoint(glm::vec3 p) const;
    glm::vec3 inverseTransformPoint(glm::vec3 p) const;
    // Rotation only.
    glm::vec3 transformDirection(glm::vec3 d) const { return rotation() * d; }
    glm::vec3 inverseTransformDirection(glm::vec3 d) const { return glm::inverse(rotation()) * d; }
    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;

    // Hierarchy.
    SceneObject* parent() const { return parent_; }
    // Keeps the world placement by default, as moving an object under a new parent should.
    void setParent(SceneObject* parent, bool keepWorldPlacement = true);
    const std::vector<SceneObject*>& children() const { return children_; }
    // A descendant by path of names ("Armature/Hips").
    SceneObject* find(std::string_view path) const;

    // Components.
    template <class T, class... A>
    T& addComponent(A&&... args) {
        // Made, and set up outside a batch, with its world current: it is tracked in its table.
        const WorldContext::Scope scope(context());
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren() const {
        if (T* own = getComponent<T>()) return own;
        for (SceneObject* child : children_)
            if (T* t = child->getComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) out.push_back(t);
        for (SceneObject* child : children_)
            child->getComponentsInChildren(out);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the method exposed under this name by every component of this object.
    void sendMessage(std::string_view method);

    // Destroyed at the end of the frame, with its children.
    void destroy();
    bool isDestroyed() const { return destroyed_; }

    // Kept when another scene is loaded.
    bool keepAcrossLoads() const;
    void setKeepAcrossLoads(bool keep) { keepAcrossLoads_ = keep; }

private:
    friend class World;
    SceneObject(World& world, std::string name);

    void attach(std::unique_ptr<Component> component);
    WorldContext& context() const;
    void activationChanged(bool nowActive);
    bool refreshActiveInHierarchy() const;

    // Writes a local value; an unchanged one (bit for bit) keeps the cached world placement.
    template <class T>
    void writeLocal(T& local, const T& value) {
        if (std::memcmp(&local, &value, sizeof(T)) == 0) return;
        local = value;
        placementChanged();
    }
    // Marks this object's world placement and its descendants' out of date. A cached placement
    // is worked out parents first, so a stale object never has a fresh descendant.
    void placementChanged();
    void refreshPlacement() const;

    World* world_;
    const uint64_t* activationEpoch_; // the world's
    uint64_t sceneOrder_ = 0;         // its creation among the world's objects
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool keepAcrossLoads_ = false;
    // activeInHierarchy() as of the world's activation epoch below.
    mutable bool activeInHierarchy_ = true;
    mutable uint64_t activeEpoch_ = 0;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    // The world placement as position(), rotation() and lossyScale() work it out, kept until a
    // write makes it stale: read far more often than written (physics, animation, AI).
    mutable bool placementStale_ = true;
    mutable glm::vec3 worldPosition_{0.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 worldScale_{1.0f};
    uint64_t placementVersion_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace engine
