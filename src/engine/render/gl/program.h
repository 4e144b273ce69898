#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/gl/gl.h"

namespace hn::gl {

/// A shader program. The setters need it to be in use, and ignore uniforms that it lacks.
class Program {
public:
  /// The sources have no version line. Throws when they do not compile.
  Program(std::string_view vertex, std::string_view fragment);
  ~Program() { glDeleteProgram(_name); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(_name); }

  void Set(std::string_view name, int value) { glUniform1i(Find(name), value); }
  void Set(std::string_view name, float value) { glUniform1f(Find(name), value); }
  void Set(std::string_view name, Vec2 value) { glUniform2fv(Find(name), 1, &value.x); }
  void Set(std::string_view name, Vec3 value) { glUniform3fv(Find(name), 1, &value.x); }
  void Set(std::string_view name, Vec4 value) { glUniform4fv(Find(name), 1, &value.x); }
  void Set(std::string_view name, const Mat4& value) { Set(name, std::span(&value, 1)); }
  void Set(std::string_view name, std::span<const Mat4> values) {
    glUniformMatrix4fv(Find(name), static_cast<GLsizei>(values.size()), GL_FALSE, &values[0][0].x);
  }

private:
  GLint Find(std::string_view name);

  GLuint _name = glCreateProgram();
  std::map<std::string, GLint, std::less<>> _uniforms;
};

/// The variants of assets/shaders/NAME.vert and .frag, compiled when first asked for.
class Shader {
public:
  /// Bit i of a variant defines the macro `switches[i]`.
  Shader(std::string_view name, std::initializer_list<std::string_view> switches);

  Program& Variant(unsigned bits);

private:
  std::string _vertex;
  std::string _fragment;
  std::vector<std::string_view> _switches;
  std::map<unsigned, Program> _programs;
};

}  // namespace hn::gl
