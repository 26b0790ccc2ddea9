#pragma once

namespace engine {

// A subsystem living in a World (physics, animation, tweens, audio ...). The world calls its
// hooks at fixed places of the frame; services run in ascending order().
class WorldService {
public:
    virtual ~WorldService() = default;

    virtual int order() const { return 0; }
    // Frame step 1, once the input is sampled and before anything starts: what came in since the
    // last frame is handed on here (the user interface's queued actions, its captured presses).
    virtual void inputStep() {}
    // Frame step 3, once per physics step, before the components' onPhysicsStep.
    virtual void beforePhysicsStep() {}
    // Frame step 3, once per physics step, after the components' onPhysicsStep.
    virtual void physicsStep(float /*step*/) {}
    // Frame step 5, with the frame's game-time step.
    virtual void animate(float /*step*/) {}
    // Frame step 8, after end-of-frame routines and before destroyed objects go away.
    virtual void endFrame() {}
};

} // namespace engine
