#pragma once

#include "Engine/Core/Retained.h"

#include <string>

namespace engine {

/// A fragment program that a sprite may draw with instead of the plain one, such as a grey look for what is locked.
///
/// It receives `v_texCoord` and the premultiplied `v_color`, and samples `u_texture`. The renderer compiles it when
/// it is first drawn, and again after the GL context was lost.
class Shader : public Object {
public:
    static Shader* create(std::string name, std::string fragmentSource);
    /// The grey look: the picture's luminance, with its alpha.
    static Shader* grey();

    Shader(std::string name, std::string fragmentSource)
        : m_name(std::move(name)), m_source(std::move(fragmentSource)) {}

    const std::string& getName() const { return m_name; }
    const std::string& fragmentSource() const { return m_source; }

    /// The renderer's own record of the compiled program.
    struct GpuCopy {
        uint32_t program = 0;
        uint32_t context = 0;
    };
    mutable GpuCopy gpu;

private:
    std::string m_name;
    std::string m_source;
};

} // namespace engine
