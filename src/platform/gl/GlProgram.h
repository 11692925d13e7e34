#pragma once
// A linked GLSL program. Sources are written once and given the header of the context in use
// ("#version 330 core" on desktop, "#version 300 es" with precision on phones).
#include <map>
#include <string>

#include <glm/mat4x4.hpp>

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; false with the compiler's log in `error`.
    bool Build(const std::string& header, const char* vertex, const char* fragment, std::string* error);
    void Use() const;
    int Uniform(const char* name);
    void Set(const char* name, float v);
    void Set(const char* name, int v);
    void Set(const char* name, const glm::vec2& v);
    void Set(const char* name, const glm::vec3& v);
    void Set(const char* name, const glm::vec4& v);
    void Set(const char* name, const glm::mat4& v);
    unsigned id() const { return id_; }

private:
    unsigned id_ = 0;
    std::map<std::string, int> uniforms_;
};
