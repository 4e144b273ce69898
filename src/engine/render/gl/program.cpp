/*
 * Compiles and links GLSL programs, remembers where their uniforms are, and builds the variants of
 * a shader on demand. Shader puts its macros ahead of both sources and hands them to Program,
 * whose constructor throws with the GL log when a stage does not compile or link.
 */
#include "engine/render/gl/program.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/assets.h"

namespace hn::gl {
namespace {

constexpr GLsizei kLongestLog = 2048;

void Attach(GLuint program, GLenum stage, std::string_view source) {
  // GLSL ES wants the version on the very first line, so it goes ahead of the macros of a variant.
  const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}", source);
  const char* start = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char log[kLongestLog] = "";
  glGetShaderInfoLog(shader, kLongestLog, nullptr, log);
  glAttachShader(program, shader);
  // Only marks the shader for deletion; it lives on while it is attached to the program.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("a shader does not compile: {}", log));
}

// An attached shader keeps its whole syntax tree in memory.
void DetachShaders(GLuint program) {
  GLuint shaders[2];
  GLsizei count = 0;
  glGetAttachedShaders(program, std::size(shaders), &count, shaders);
  for (GLuint shader : std::span(shaders, count)) glDetachShader(program, shader);
}

}  // namespace

Program::Program(std::string_view vertex, std::string_view fragment) {
  Attach(_name, GL_VERTEX_SHADER, vertex);
  Attach(_name, GL_FRAGMENT_SHADER, fragment);
  glLinkProgram(_name);
  DetachShaders(_name);
  GLint linked = 0;
  glGetProgramiv(_name, GL_LINK_STATUS, &linked);
  if (linked) return;
  char log[kLongestLog] = "";
  glGetProgramInfoLog(_name, kLongestLog, nullptr, log);
  throw std::runtime_error(fmt::format("a shader does not link: {}", log));
}

GLint Program::Find(std::string_view name) {
  auto found = _uniforms.find(name);
  if (found == _uniforms.end()) {
    // A uniform that the program lacks is stored as -1, which glUniform calls ignore, so it too is
    // looked up only once.
    found = _uniforms.emplace(name, glGetUniformLocation(_name, std::string(name).c_str())).first;
  }
  return found->second;
}

Shader::Shader(std::string_view name, std::initializer_list<std::string_view> switches)
    : _vertex(assets::Read(fmt::format("shaders/{}.vert", name))),
      _fragment(assets::Read(fmt::format("shaders/{}.frag", name))),
      _switches(switches) {}

Program& Shader::Variant(unsigned bits) {
  if (const auto found = _programs.find(bits); found != _programs.end()) return found->second;
  std::string macros;
  // Bits of 2 define the first switch as 0, the second as 1 and the rest as 0. Each macro is
  // defined in each variant, so the sources can test its value.
  for (size_t i = 0; i < _switches.size(); ++i) macros += fmt::format("#define {} {}\n", _switches[i], bits >> i & 1);
  // Entries of a std::map do not move, so references to earlier variants stay valid.
  return _programs.try_emplace(bits, macros + _vertex, macros + _fragment).first->second;
}

}  // namespace hn::gl
