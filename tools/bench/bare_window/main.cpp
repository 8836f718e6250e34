// The least that a program with a GL window can do: show one picture, say so, and wait to be ended.

#include <GLES3/gl3.h>
#include <unistd.h>

#include <cstdio>

#include "bench/harness/bare_window.h"

int main() {
    bench::BareWindow window;
    glClear(GL_COLOR_BUFFER_BIT);
    window.Swap();
    glFinish();
    std::fprintf(stderr, "%s\n", bench::kBareWindowReady);
    pause();
}
