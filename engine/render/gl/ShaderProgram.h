#pragma once
#include <GLES3/gl3.h>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/gl/GlHandle.h"

// A linked vertex + fragment program. Compile and link errors throw std::runtime_error with
// the driver's log and the program's name.
class ShaderProgram {
  public:
    ShaderProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const { glUseProgram(program_.Id()); }
    void Set(const char* uniform, const glm::mat4& value);
    void Set(const char* uniform, glm::vec2 value);
    void Set(const char* uniform, glm::vec3 value);
    void Set(const char* uniform, glm::vec4 value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, int value);

  private:
    GLint Location(const char* uniform);

    std::string name_;
    GlProgram program_;
    std::unordered_map<std::string, GLint> locations_;
};
