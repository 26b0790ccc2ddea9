/*
 * Implements a node of the scene tree: its placement, its links to parent and children, its
 * activation and its components. World placement and effective activation are cached;
 * placementChanged marks a subtree stale, while a change of activation or parent raises an epoch
 * shared through the world, and later reads recompute. When effective activation flips, the change
 * walks down the subtree and runs the component hooks. Destruction is only marked here and flagged
 * to the world.
 */
#include "engine/core/SceneObject.hpp"

#include "engine/core/Conventions.hpp"
#include "engine/core/World.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

SceneObject::SceneObject(World& world, std::string name)
    : Tracked(world.context()), world_(&world), activationEpoch_(&world.activationEpoch_), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

bool SceneObject::refreshActiveInHierarchy() const {
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy());
    // The stamp ties the cached answer to this epoch; the next activation or parent change
    // anywhere in the world outdates it.
    activeEpoch_ = *activationEpoch_;
    return activeInHierarchy_;
}

void SceneObject::setActive(bool active) {
    if (active == activeSelf_) return;
    const bool parentActive = !parent_ || parent_->activeInHierarchy();
    activeSelf_ = active;
    // Raised before any hook runs, so a hook that asks for effective activation gets the new
    // answer.
    ++world_->activationEpoch_;
    // Under an inactive parent the effective state stays off either way, so no hooks run, though
    // the event below is still raised.
    if (parentActive) activationChanged(active);
    world_->activationChanged.raise(*this, active);
}

// Called on the subtree whose effective activation just flipped.
void SceneObject::activationChanged(bool nowActive) {
    // Indexed, with the size read again each time, because a hook may attach a component and so
    // reallocate the vector; the component itself stays at its address.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.destroyed_) continue;
        if (nowActive) {
            // A component first reached while active is set up now; one already set up only hears
            // that it is enabled again.
            if (!c.setUp_) {
                world_->setUpComponent(c);
            } else if (c.enabled_) {
                c.onEnabled();
            }
        } else {
            if (c.setUp_ && c.enabled_) c.onDisabled();
            // Routines stop even on a component that is disabled or not yet set up.
            world_->stopRoutines(c);
        }
    }
    // A child switched off by its own flag was inactive before and stays so, and its subtree with
    // it.
    for (SceneObject* child : children_)
        if (child->activeSelf_) child->activationChanged(nowActive);
}

glm::vec3 SceneObject::localEulerAngles() const {
    return eulerFromQuat(localRotation_);
}
void SceneObject::setLocalEulerAngles(glm::vec3 degrees) {
    writeLocal(localRotation_, quatFromEuler(degrees));
}

void SceneObject::placementChanged() {
    ++placementVersion_;
    if (placementStale_) return; // and so is every descendant
    placementStale_ = true;
    for (SceneObject* child : children_)
        child->placementChanged();
}

// The same arithmetic, in the same order, as working each one out up the chain: the cached
// values are bit for bit what the uncached ones were.
void SceneObject::refreshPlacement() const {
    if (!parent_) {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    } else {
        // The parent is refreshed first because its cached rotation and scale are read below. This
        // also keeps a fresh node from sitting under a stale one, which lets placementChanged stop
        // at a node already stale.
        if (parent_->placementStale_) parent_->refreshPlacement();
        worldPosition_ = parent_->transformPoint(localPosition_);
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        worldScale_ = parent_->worldScale_ * localScale_;
    }
    placementStale_ = false;
}

glm::mat4 SceneObject::localToWorld() const {
    // Applies scale, then rotation, then translation: with scale 2, no rotation and position x =
    // 1, a point at x = 3 lands at 7.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                  glm::scale(glm::mat4(1.0f), localScale_);
    return parent_ ? parent_->localToWorld() * m : m;
}

glm::vec3 SceneObject::position() const {
    if (placementStale_) refreshPlacement();
    return worldPosition_;
}

void SceneObject::setPosition(glm::vec3 p) {
    writeLocal(localPosition_, parent_ ? parent_->inverseTransformPoint(p) : p);
}

glm::quat SceneObject::rotation() const {
    if (placementStale_) refreshPlacement();
    return worldRotation_;
}

void SceneObject::setRotation(glm::quat q) {
    // World rotation is parent times local, so the parent's inverse goes on the left; normalizing
    // keeps rounding from building up.
    writeLocal(localRotation_, glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q));
}

glm::vec3 SceneObject::eulerAngles() const {
    return eulerFromQuat(rotation());
}
void SceneObject::setEulerAngles(glm::vec3 degrees) {
    setRotation(quatFromEuler(degrees));
}

glm::vec3 SceneObject::lossyScale() const {
    if (placementStale_) refreshPlacement();
    return worldScale_;
}

glm::vec3 SceneObject::transformPoint(glm::vec3 p) const {
    const glm::vec3 local = localPosition_ + localRotation_ * (localScale_ * p);
    return parent_ ? parent_->transformPoint(local) : local;
}

glm::vec3 SceneObject::inverseTransformPoint(glm::vec3 p) const {
    const glm::vec3 inParent = parent_ ? parent_->inverseTransformPoint(p) : p;
    // Undoes transformPoint's steps in reverse order, after the ancestors' own; each scale
    // component must be nonzero.
    return (glm::inverse(localRotation_) * (inParent - localPosition_)) / localScale_;
}

glm::vec3 SceneObject::forward() const {
    return forwardOf(rotation());
}
glm::vec3 SceneObject::right() const {
    return rightOf(rotation());
}
glm::vec3 SceneObject::up() const {
    return upOf(rotation());
}

void SceneObject::setParent(SceneObject* parent, bool keepWorldPlacement) {
    if (parent == parent_ || parent == this) return;
    for (const SceneObject* p = parent; p; p = p->parent_)
        if (p == this) return; // would make a cycle
    // State and world placement are read before relinking, while they still come through the old
    // parent.
    const bool wasActive = activeInHierarchy();
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    ++world_->activationEpoch_;
    if (parent_) parent_->children_.push_back(this);
    // The cached world values belong to the old chain and must be stale before the setters and
    // reads below.
    placementChanged();
    if (keepWorldPlacement) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // Scales divide per axis: world scale 6 under a parent of scale 2 is stored as 3.
        writeLocal(localScale_, worldScale / parentScale);
    }
    const bool nowActive = activeInHierarchy();
    // Hooks run only if the move changed the effective state, as when an active object goes under
    // an inactive parent.
    if (wasActive != nowActive) activationChanged(nowActive);
}

SceneObject* SceneObject::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (SceneObject* child : children_) {
        if (child->name_ != head) continue;
        if (slash == std::string_view::npos) return child;
        // A failed descent goes on to the next sibling of the same name: for "Arm/Hand", a first
        // "Arm" without a "Hand" does not end the search.
        if (SceneObject* found = child->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void SceneObject::sendMessage(std::string_view method) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.destroyed_) c.callMethod(method);
    }
}

void SceneObject::destroy() {
    if (destroyed_) return;
    // Set before the recursion, so repeated calls return at once; descendants are marked too.
    destroyed_ = true;
    world_->hasPendingDestroy_ = true;
    for (SceneObject* child : children_)
        child->destroy();
}

// One flagged ancestor is enough to keep the whole subtree below it.
bool SceneObject::keepAcrossLoads() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o->keepAcrossLoads_) return true;
    return false;
}

WorldContext& SceneObject::context() const {
    return world_->context();
}

void SceneObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    c.world_ = world_;
    components_.push_back(std::move(component));
    // Registered last, when the component already knows its object and world and is in the list.
    world_->registerComponent(c);
}

} // namespace engine
