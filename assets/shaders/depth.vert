layout(location = 0) in vec3 a_position;
layout(location = 4) in vec2 a_glowAndJoint;

uniform mat4 u_models[MANY * 31 + 1];
uniform mat4 u_viewProjection;

void main() {
  gl_Position = u_viewProjection * (u_models[MANY * (gl_InstanceID + int(a_glowAndJoint.y))] * vec4(a_position, 1.0));
}
