// Faces are flat, so all the lighting is done here, twice: in the shade and in the sun.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_tint;
layout(location = 4) in vec2 a_glowAndJoint;

uniform mat4 u_models[MANY * 31 + 1];
uniform mat4 u_viewProjection;
uniform vec3 u_forward;
uniform vec3 u_toSun, u_sun, u_sky, u_ground;
uniform float u_shadowStrength;
uniform vec4 u_tint;
uniform vec3 u_material;  // uses the palette, is lit, is opaque

out vec4 v_color;
#if TEXTURED
uniform vec2 u_offset;
out vec2 v_uv;
#else
uniform sampler2D u_palette;
#endif
#if SHADOWED
uniform mat4 u_toShadowMap;
uniform float u_shadowTexelSize;
flat out vec3 v_sunlight;
out vec3 v_shadowPoint;
#endif
#if HOLE
uniform mat4 u_view;
uniform vec3 u_focus;
uniform vec3 u_hole;  // its centre in view space, and its radius
out vec4 v_hole;
#endif

void main() {
  mat4 model = u_models[MANY * (gl_InstanceID + int(a_glowAndJoint.y))];
  vec4 world = model * vec4(a_position, 1.0);
  vec3 normal = normalize(mat3(model) * a_normal);
  gl_Position = u_viewProjection * world;

  vec4 color = a_tint * u_tint;
#if TEXTURED
  v_uv = a_uv + u_offset;
#else
  vec3 paint = texelFetch(u_palette, ivec2(clamp(a_uv * 64.0, 0.0, 63.0)), 0).rgb;
  color.rgb *= mix(vec3(1.0), paint, u_material.x);
#endif
  color.a = max(color.a, u_material.z);

  // A little fill from the sun's side keeps shaded faces apart, and upright faces darken towards the floor.
  vec3 ambient = mix(u_ground, u_sky, normal.y * 0.5 + 0.5);
  ambient *= 1.0 + 0.2 * dot(normal.xz, u_toSun.xz) + 0.1 * dot(normal.xz, vec2(u_toSun.z, -u_toSun.x));
  ambient *= 1.0 - 0.22 * (1.0 - abs(normal.y)) * max(1.0 - abs(world.y) * 1.2, 0.0);
  float facing = max(dot(normal, u_toSun), 0.0);
  vec3 sunlight = u_sun * (0.68 * facing);
  // Only slanted faces glint, which picks out the bevels and leaves floors and walls even.
  float slant = min(abs(normal.y) * (1.0 - abs(normal.y)) * 8.0, 1.0);
  float glint = pow(max(dot(normal, normalize(u_toSun - u_forward)), 0.0), 10.0) * slant * facing;

  float lit = u_material.y * (1.0 - a_glowAndJoint.x);
  vec3 shaded = color.rgb * mix(vec3(1.0), sqrt(ambient + sunlight * (1.0 - u_shadowStrength)), lit);
  vec3 sunny = color.rgb * mix(vec3(1.0), sqrt(ambient + sunlight), lit) + u_sun * (0.11 * glint * lit);
#if SHADOWED
  v_color = vec4(shaded, 1.0) * color.a;
  v_sunlight = (sunny - shaded) * color.a;
  // Looking up a little off the surface keeps it from shadowing itself.
  vec3 lifted = world.xyz + normal * (u_shadowTexelSize * float(1 + SOFTER) * (1.3 - 0.7 * facing));
  v_shadowPoint = (u_toShadowMap * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
#else
  v_color = vec4(sunny, 1.0) * color.a;
#endif
#if HOLE
  // The place in the hole; the height above the focus; the distance from it towards the camera, along the floor.
  v_hole = vec4(((u_view * world).xy - u_hole.xy) / u_hole.z, world.y - u_focus.y,
                dot(u_focus.xz - world.xz, u_forward.xz));
#endif
}
