// One triangle that covers the viewport.
uniform vec2 u_flip;

out vec2 v_uv;

void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
  gl_Position = vec4(corner, 0.0, 1.0);
  v_uv = corner * u_flip * 0.5 + 0.5;
}
