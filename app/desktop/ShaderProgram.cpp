/*
 * Builds GLSL programs and sets their uniforms. Both stages are compiled, then linked, and a
 * failure at any point logs the driver's message, deletes what was made and gives null, so a
 * ShaderProgram that exists is linked. It owns its GL program, and needs the context current from
 * building to destruction.
 */
#include "app/desktop/ShaderProgram.hpp"

#include "engine/core/Log.hpp"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace app {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed character, so that an empty log still reads as an empty string.
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)));
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint compile(GLenum stage, const std::string& source, const std::string& name) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    engine::Log::error("Shader \"" + name + "\" (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                       ") does not compile: " + infoLog(shader, false));
    glDeleteShader(shader);
    return 0;
}

} // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::build(const std::string& name, const std::string& vertex,
                                                    const std::string& fragment) {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertex, name);
    // The fragment stage is tried only once the vertex stage compiled, so a zero here stands for
    // either failure.
    const GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragment, name) : 0;
    if (!fs) {
        // Zero is silently ignored by OpenGL, which covers a vertex stage that failed.
        glDeleteShader(vs);
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion and goes when the program does, so this is
    // right whether or not linking worked.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        engine::Log::error("Shader \"" + name + "\" does not link: " + infoLog(program, true));
        glDeleteProgram(program);
        return nullptr;
    }
    // The constructor is private, out of make_unique's reach.
    return std::unique_ptr<ShaderProgram>(new ShaderProgram(program));
}

std::unique_ptr<ShaderProgram> ShaderProgram::build(const ShaderSources::Program& source) {
    return build(source.name, ShaderSources::vertexOf(source, GlslTarget::Desktop),
                 ShaderSources::fragmentOf(source, GlslTarget::Desktop));
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(program_);
}

// Asks the driver once per name. A missing uniform's -1 is remembered too, and glUniform calls
// ignore that location.
GLint ShaderProgram::location(const char* name) {
    auto found = locations_.find(name);
    if (found == locations_.end()) found = locations_.emplace(name, glGetUniformLocation(program_, name)).first;
    return found->second;
}

// Like the other overloads, writes to the program in use, so use() must come first.
void ShaderProgram::set(const char* name, int value) {
    glUniform1i(location(name), value);
}
void ShaderProgram::set(const char* name, float value) {
    glUniform1f(location(name), value);
}
void ShaderProgram::set(const char* name, const glm::vec2& value) {
    glUniform2fv(location(name), 1, glm::value_ptr(value));
}
void ShaderProgram::set(const char* name, const glm::vec3& value) {
    glUniform3fv(location(name), 1, glm::value_ptr(value));
}
void ShaderProgram::set(const char* name, const glm::vec4& value) {
    glUniform4fv(location(name), 1, glm::value_ptr(value));
}
void ShaderProgram::set(const char* name, const glm::mat3& value) {
    // No transpose: glm stores matrices by column, as OpenGL reads them.
    glUniformMatrix3fv(location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::set(const char* name, const glm::mat4& value) {
    glUniformMatrix4fv(location(name), 1, GL_FALSE, glm::value_ptr(value));
}

} // namespace app
