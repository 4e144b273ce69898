// Each batch brings the body of main.
uniform sampler2D u_texture;

in vec2 v_uv;
in vec4 v_color;
out vec4 out_color;
