#pragma once
// How a renderer is drawn: a shader kind, a colour, an optional sprite texture and named float
// properties (the shield bubble's "Vector1_Fill", an effect's fade). Renderers share a material
// until one asks for its own copy, so one bubble can flare without touching the others.
#include <map>
#include <memory>
#include <string>

#include <glm/vec4.hpp>

class Material {
public:
    enum class Shader {
        Lit,       // flat-shaded, lit by the scene's light
        Unlit,     // plain colour
        Additive,  // glowing, added onto what is behind (projectiles, flashes)
        Shield,    // fresnel bubble whose brightness follows "Vector1_Fill"
    };

    Material() = default;
    Material(std::string materialName, Shader materialShader, glm::vec4 tint = glm::vec4(1.0f))
        : name(std::move(materialName)), shader(materialShader), color(tint) {}

    std::string name;
    Shader shader = Shader::Lit;
    glm::vec4 color{1.0f};
    // Extra light the surface gives off on its own (engine glow, cockpit lights), 0 to 1.
    float emission = 0.0f;
    // A sprite name from the sprite library ("Sprites/Icons/Kinetic"); empty for none.
    std::string texture;

    bool HasProperty(const std::string& property) const { return floats_.count(property) > 0; }
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    float GetFloat(const std::string& property, float fallback = 0.0f) const {
        auto it = floats_.find(property);
        return it == floats_.end() ? fallback : it->second;
    }
    const std::map<std::string, float>& Floats() const { return floats_; }

private:
    std::map<std::string, float> floats_;
};

using MaterialPtr = std::shared_ptr<Material>;
