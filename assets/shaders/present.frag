uniform sampler2D u_picture;
uniform vec2 u_texel;
uniform vec4 u_outlineColor;
uniform float u_thickness;

in vec2 v_uv;
out vec4 out_color;

vec4 At(vec2 pixels) { return textureLod(u_picture, v_uv + pixels * u_texel, 0.0); }

#if EDGE_FILTER
float Brightness(vec2 pixels) { return dot(At(pixels), vec4(0.3, 0.55, 0.15, 0.5)); }

// Finds which way an edge runs from the pixel's four corners, and blurs along it.
vec4 Picture() {
  float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
  float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
  vec2 along = vec2(falling - rising, rising + falling);
  vec2 reach = along * (0.75 / (max(abs(along.x), abs(along.y)) + 0.02));
  return (At(reach) + At(-reach)) * 0.5;
}
#else
vec4 Picture() { return texelFetch(u_picture, ivec2(v_uv / u_texel), 0); }
#endif

void main() {
  out_color = Picture();
#if OUTLINE
  float covered = 0.0;
  for (int i = 0; i < 12; ++i) {
    float angle = float(i) * 0.5236;
    covered = max(covered, At(vec2(cos(angle), sin(angle)) * u_thickness).a);
  }
  out_color += u_outlineColor * (covered * (1.0 - out_color.a));
#endif
}
