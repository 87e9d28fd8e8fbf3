/*
 * Opens a hidden SDL window with an OpenGL ES 2 context; if a step fails, the context stays null
 * and the object tests as false.
 */
#include "tests/render/GlContext.h"

#include <SDL.h>

namespace {

SDL_Window* asSdl(void* window) {
    return static_cast<SDL_Window*>(window);
}

} // namespace

GlContext::GlContext(int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return;
    }
    // SDL uses these attributes when it creates the window and context, so they must be set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    m_window = window;
    if (window) {
        m_context = SDL_GL_CreateContext(window);
    }
}

GlContext::~GlContext() {
    if (m_context) {
        SDL_GL_DeleteContext(m_context);
    }
    if (m_window) {
        SDL_DestroyWindow(asSdl(m_window));
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The window is kept; only the context and its GL objects go.
void GlContext::recreate() {
    SDL_GL_DeleteContext(m_context);
    m_context = SDL_GL_CreateContext(asSdl(m_window));
}
