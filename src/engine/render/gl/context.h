#pragma once

namespace engine::gl {

// Sees to it that an OpenGL ES 3.0 context is current: the host's if there is one, else its own, with no display.
class Context {
public:
    // Throws std::runtime_error when there is no usable GL.
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // Pictures in blue-green-red order can be stored and drawn to. Mesa's software rasteriser has a much faster path
    // for those.
    bool HasBgra() const { return hasBgra; }

private:
    void MakeOwn();
    void Release();

    void* display = nullptr;
    void* own = nullptr;
    bool hasBgra = false;
};

}  // namespace engine::gl
