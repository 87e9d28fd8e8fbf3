/*
 * Builds shaders from a name and fragment source.
 */
#include "Engine/Render/Shader.h"

namespace engine {

Shader* Shader::create(std::string name, std::string fragmentSource) {
    return make<Shader>(std::move(name), std::move(fragmentSource));
}

// The weights add up to 1, so for premultiplied input grey never exceeds alpha: opaque pure red
// gives 0.299, and the result remains premultiplied.
Shader* Shader::grey() {
    // Kept for the whole run: many sprites share it.
    static const Retained<Shader> shader = create("grey", R"(
        precision mediump float;
        varying vec2 v_texCoord;
        varying vec4 v_color;
        uniform sampler2D u_texture;
        void main() {
            vec4 picture = texture2D(u_texture, v_texCoord) * v_color;
            float grey = dot(picture.rgb, vec3(0.299, 0.587, 0.114));
            gl_FragColor = vec4(grey, grey, grey, picture.a);
        }
    )");
    return shader;
}

} // namespace engine
