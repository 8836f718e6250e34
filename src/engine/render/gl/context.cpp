/*
 * Draws with whatever context is already current and makes one without a surface only if there is
 * none, then looks for the BGRA extension in the one it got.
 */
#include "engine/render/gl/context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <stdexcept>
#include <string_view>

#include "engine/base/format.h"

namespace engine::gl {

Context::Context() {
    if (!glGetString(GL_VERSION)) MakeOwn();
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    hasBgra = extensions && std::string_view(extensions).find("GL_EXT_texture_format_BGRA8888") != std::string::npos;
}

Context::~Context() {
    Release();
}

void Context::MakeOwn() {
    constexpr EGLint kAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    if (display && eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        own = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes);
    }
    if (own && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, own)) return;

    // Read before Release, whose own EGL calls would replace the code.
    const EGLint error = eglGetError();
    // A constructor that throws gets no destructor call, so a context that was created but not
    // made current is freed here.
    Release();
    throw std::runtime_error(Format("Cannot draw: OpenGL ES 3.0 is not available (EGL error {:#x})", error));
}

// The display stays initialised: it is the whole process's, and others may be using it.
void Context::Release() {
    if (!own) return;
    // EGL puts off destroying a context while it is current, so it is let go first.
    if (eglGetCurrentContext() == own) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, own);
}

}  // namespace engine::gl
