// corvane-bare-window: a window with a GL ES 2 context that draws one quad and nothing else, the least a launch can
// be. It prints the CPU seconds it took to the drawn quad.

#include "bench/CpuTime.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <array>
#include <cstdio>

namespace {

// Opens an SDL window, draws an orange quad over its middle and prints the CPU time used up to
// then. The exit status tells whether the quad really appeared, so a figure from a run that drew
// nothing can be told apart.
constexpr int kWidth = 960;
constexpr int kHeight = 640;

constexpr const char* kVertexShader = R"(attribute vec2 position;
void main() { gl_Position = vec4(position, 0.0, 1.0); })";
constexpr const char* kFragmentShader = R"(precision mediump float;
void main() { gl_FragColor = vec4(1.0, 0.5, 0.0, 1.0); })";

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

} // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "corvane-bare-window: %s\n", SDL_GetError());
        return 1;
    }
    // Set before the window is made, because SDL chooses the window's pixel format from these
    // attributes.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "corvane-bare-window: %s\n", SDL_GetError());
        return 1;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, kFragmentShader));
    // A binding takes effect at the next link, so it must precede glLinkProgram; slot 0 is the one
    // fed below.
    glBindAttribLocation(program, 0, "position");
    glLinkProgram(program);
    glUseProgram(program);
    // Half the window each way, 480 by 320 pixels, so the centre pixel lies inside.
    constexpr std::array<GLfloat, 8> kQuad{-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    glViewport(0, 0, kWidth, kHeight);
    glClear(GL_COLOR_BUFFER_BIT);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kQuad.data());
    glEnableVertexAttribArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    std::array<GLubyte, 4> pixel{};
    // Reading back makes GL finish the drawing, which brings that work into the time. It precedes
    // the swap, after which the back buffer's content is undefined.
    glReadPixels(kWidth / 2, kHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    SDL_GL_SwapWindow(window);
    std::printf("%f\n", processCpuSeconds());
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    // The quad's red is full, while the cleared background has none.
    return pixel[0] > 0 ? 0 : 1;
}
