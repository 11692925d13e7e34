/*
 * Turns a pair of shader sources into one linked program and feeds its uniforms. Build compiles
 * both stages and links them; on failure the driver's log goes to the caller's string, if one is
 * given. The setters find a uniform by name through a cache and write to whichever program is
 * current, so Use must come before them.
 */
#include "platform/gl/GlProgram.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

namespace {
GLuint Compile(GLenum kind, const std::string& src, std::string* error) {
    GLuint s = glCreateShader(kind);
    const char* p = src.c_str();
    glShaderSource(s, 1, &p, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[4096];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        if (error) *error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const std::string& header, const char* vertex, const char* fragment, std::string* error) {
    // The header goes in front because GLSL wants #version before anything else in the source.
    GLuint vs = Compile(GL_VERTEX_SHADER, header + vertex, error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, header + fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // An attached shader is only flagged by this delete; GL frees it once the program is gone.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[4096];
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        if (error) *error = std::string("link: ") + log;
        glDeleteProgram(id_);
        id_ = 0;
        return false;
    }
    return true;
}

void GlProgram::Use() const {
    glUseProgram(id_);
}

int GlProgram::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    int loc = glGetUniformLocation(id_, name);
    // A missing name is cached too, as -1, which the glUniform calls ignore without an error.
    uniforms_[name] = loc;
    return loc;
}

void GlProgram::Set(const char* n, float v) {
    glUniform1f(Uniform(n), v);
}
void GlProgram::Set(const char* n, int v) {
    glUniform1i(Uniform(n), v);
}
void GlProgram::Set(const char* n, const glm::vec2& v) {
    glUniform2fv(Uniform(n), 1, glm::value_ptr(v));
}
void GlProgram::Set(const char* n, const glm::vec3& v) {
    glUniform3fv(Uniform(n), 1, glm::value_ptr(v));
}
void GlProgram::Set(const char* n, const glm::vec4& v) {
    glUniform4fv(Uniform(n), 1, glm::value_ptr(v));
}
void GlProgram::Set(const char* n, const glm::mat4& v) {
    // GL_FALSE because glm already stores matrices column by column, as GL expects.
    glUniformMatrix4fv(Uniform(n), 1, GL_FALSE, glm::value_ptr(v));
}
