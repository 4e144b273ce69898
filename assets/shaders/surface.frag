in vec4 v_color;
out vec4 out_color;
#if TEXTURED
uniform sampler2D u_picture;
in vec2 v_uv;
#endif
#if SHADOWED
uniform highp sampler2DShadow u_shadowMap;
uniform float u_shadowStep;
flat in vec3 v_sunlight;
in vec3 v_shadowPoint;

float Sunlit(float x, float y) {
  return textureLod(u_shadowMap, v_shadowPoint + vec3(x, y, 0.0) * u_shadowStep, 0.0);
}
#endif
#if HOLE
in vec4 v_hole;
#endif

void main() {
#if HOLE
  // A 4 x 4 ordered dither: the share of pixels cut away grows smoothly toward the middle of the hole, so that it has
  // no edge, and never passes 13 in 16, so that what is cut away still shows as a ghost.
  const float kOrder[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0, 3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);
  ivec2 cell = ivec2(mod(floor(gl_FragCoord.xy), 4.0));
  float threshold = (kOrder[cell.y * 4 + cell.x] + 0.5) / 16.0;
  float open = smoothstep(0.0, 0.6, 1.0 - length(v_hole.xy)) * smoothstep(0.7, 1.4, v_hole.z) *
               smoothstep(0.2, 0.9, v_hole.w);
  if (open * 0.82 > threshold) discard;
#endif
  out_color = v_color;
#if SHADOWED && SOFTER
  out_color.rgb += v_sunlight * (0.5 * (Sunlit(-0.5, -0.5) + Sunlit(0.5, 0.5)));
#elif SHADOWED
  out_color.rgb += v_sunlight * Sunlit(0.0, 0.0);
#endif
#if TEXTURED
  vec4 texel = texture(u_picture, v_uv);
#if CUT_OUT
  if (texel.a < 0.5) discard;
  texel /= texel.a;
#endif
  out_color *= texel;
#endif
}
