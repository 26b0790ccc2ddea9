#pragma once

#include "app/desktop/ShaderSources.hpp"

#include <epoxy/gl.h>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <unordered_map>

namespace app {

// A linked GLSL program and its uniforms by name.
class ShaderProgram {
public:
    // Null, with the compiler's log in the game's log, when a stage does not compile or link.
    static std::unique_ptr<ShaderProgram> build(const std::string& name, const std::string& vertex,
                                                const std::string& fragment);
    // One of the renderer's programs, as desktop GLSL.
    static std::unique_ptr<ShaderProgram> build(const ShaderSources::Program& source);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void use() const { glUseProgram(program_); }

    // Uniforms the program does not have are ignored, as OpenGL does.
    void set(const char* name, int value);
    void set(const char* name, float value);
    void set(const char* name, const glm::vec2& value);
    void set(const char* name, const glm::vec3& value);
    void set(const char* name, const glm::vec4& value);
    void set(const char* name, const glm::mat3& value);
    void set(const char* name, const glm::mat4& value);

private:
    explicit ShaderProgram(GLuint program) : program_(program) {}
    GLint location(const char* name);

    GLuint program_;
    std::unordered_map<std::string, GLint> locations_;
};

} // namespace app
