#pragma once

// Only the sources in this folder, and the renderer that owns them, see GL.
#include <GLES3/gl3.h>

#include <utility>

namespace hn::gl {

/// Owns the name of one GL object.
template <auto Generate, auto Delete>
class Name {
public:
  Name() { Generate(1, &_name); }
  ~Name() { Delete(1, &_name); }
  Name(const Name&) = delete;
  Name& operator=(const Name&) = delete;

  operator GLuint() const { return _name; }

private:
  GLuint _name = 0;
};

using BufferName = Name<glGenBuffers, glDeleteBuffers>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArrayName = Name<glGenVertexArrays, glDeleteVertexArrays>;

inline void Enable(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

/// Of the bound texture.
inline void SetSampling(GLint minify, GLint magnify, GLint wrap = GL_CLAMP_TO_EDGE) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

/// Reads attribute `index` from the bound buffer of `V`s. Bytes are scaled to 0..1.
template <class V>
void SetAttribute(GLuint index, GLint count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, sizeof(V), reinterpret_cast<const void*>(offset));
}

/// Sets up flat drawing over what is there, with premultiplied alpha.
inline void BeginFlatDrawing(bool blends) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  Enable(GL_BLEND, blends);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace hn::gl
