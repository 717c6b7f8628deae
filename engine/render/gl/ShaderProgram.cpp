/*
 * Builds a GL program from two GLSL sources and sets its uniforms by name. The constructor
 * compiles both stages, links them and throws with the driver's log at the first step that fails,
 * so a constructed object holds a linked program. Later calls go through a cache of uniform
 * locations.
 */
#include "engine/render/gl/ShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <vector>

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing zero and is 0 without a log. At least one zeroed byte
    // keeps the string built below terminated.
    std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    return std::string(log.data());
}

GlShader Compile(const std::string& name, GLenum stage, std::string_view source) {
    GlShader shader(glCreateShader(stage));
    const char* text = source.data();
    // A string_view need not end in a zero, so GL is given the length explicitly.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader.Id(), 1, &text, &length);
    glCompileShader(shader.Id());
    GLint ok = GL_FALSE;
    glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE)
        throw std::runtime_error("shader " + name +
                                 (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                                 " does not compile: " + InfoLog(shader.Id(), false));
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource)
    : name_(std::move(name)), program_(glCreateProgram()) {
    const GlShader vertex = Compile(name_, GL_VERTEX_SHADER, vertexSource);
    const GlShader fragment = Compile(name_, GL_FRAGMENT_SHADER, fragmentSource);
    glAttachShader(program_.Id(), vertex.Id());
    glAttachShader(program_.Id(), fragment.Id());
    glLinkProgram(program_.Id());
    GLint ok = GL_FALSE;
    glGetProgramiv(program_.Id(), GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE)
        throw std::runtime_error("shader " + name_ + " does not link: " + InfoLog(program_.Id(), true));
    // GL keeps a deleted shader object alive while it is attached. The linked program no longer
    // needs them, so detaching lets them be freed.
    glDetachShader(program_.Id(), vertex.Id());
    glDetachShader(program_.Id(), fragment.Id());
}

// Asks GL once per name and remembers the answer, including the -1 for a name that is not an
// active uniform; GL silently ignores writes to -1.
GLint ShaderProgram::Location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it == locations_.end())
        it = locations_.emplace(uniform, glGetUniformLocation(program_.Id(), uniform)).first;
    return it->second;
}

// The glUniform calls write to the program currently in use, not to program_, so call Use() before
// this and the other overloads.
void ShaderProgram::Set(const char* uniform, const glm::mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* uniform, glm::vec2 value) {
    glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* uniform, glm::vec3 value) {
    glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* uniform, glm::vec4 value) {
    glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* uniform, float value) {
    glUniform1f(Location(uniform), value);
}
void ShaderProgram::Set(const char* uniform, int value) {
    glUniform1i(Location(uniform), value);
}
