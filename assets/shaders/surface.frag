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
  // An ordered dither that leaves one pixel in four, so that what is cut away still shows as a ghost.
  vec2 cell = mod(floor(gl_FragCoord.xy), 2.0);
  float threshold = 0.4 * mod(2.0 * cell.x + 3.0 * cell.y, 4.0) + 0.05;
  float open = min(min((1.0 - length(v_hole.xy)) * 5.0, (v_hole.z - 0.9) * 4.0), v_hole.w * 2.0 - 0.6);
  if (min(open, 1.0) > threshold) discard;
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
