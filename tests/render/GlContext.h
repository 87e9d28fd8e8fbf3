#pragma once

/// A hidden window with an OpenGL ES 2 context and an 8-bit stencil, for tests that read pixels back.
class GlContext {
public:
    GlContext(int width, int height);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    explicit operator bool() const { return m_context != nullptr; }
    /// Throws the context away and makes a new one, as a phone does when the game comes back from the background.
    void recreate();

private:
    void* m_window = nullptr;
    void* m_context = nullptr;
};
