/*
 * Builds the single GL program and describes its vertex layout. The vertex stage passes everything
 * through, as positions arrive ready for the viewport, and the fragment stage applies ramp, tint,
 * fill and grey in that order. The constructor fixes the attribute locations that Use later relies
 * on.
 */
#include "engine/draw/Shader.h"

#include "engine/core/Error.h"

#include <GLES2/gl2.h>

#include <array>
#include <cstddef>

namespace engine {
namespace {

constexpr const char* VertexSource = R"(
    attribute vec4 positionAndUv;
    attribute vec4 tint;
    attribute vec4 fillAndGrey;
    attribute vec2 ramp;
    varying vec4 vUvAndRamp;
    varying vec4 vTint;
    varying vec4 vFillAndGrey;

    void main()
    {
        gl_Position = vec4(positionAndUv.xy, 0.0, 1.0);
        vUvAndRamp = vec4(positionAndUv.zw, ramp);
        vTint = tint;
        vFillAndGrey = fillAndGrey;
    })";

// The ramp comes first and is clamped, so a glyph's distance becomes coverage before any colour is
// applied. The fill is scaled by the texel's alpha to stay within the picture's shape. `picture`
// is never set and so keeps its initial 0, the first texture unit.
constexpr const char* FragmentSource = R"(
    precision highp float;
    uniform sampler2D picture;
    varying vec4 vUvAndRamp;
    varying vec4 vTint;
    varying vec4 vFillAndGrey;

    void main()
    {
        vec4 texel = clamp(texture2D(picture, vUvAndRamp.xy) * vUvAndRamp.z + vUvAndRamp.w, 0.0, 1.0);
        vec3 color = texel.rgb * vTint.rgb + vFillAndGrey.rgb * texel.a;
        float brightness = dot(color, vec3(0.299, 0.587, 0.114));
        gl_FragColor = vec4(mix(color, vec3(brightness), vFillAndGrey.a), texel.a * vTint.a);
    })";

struct Attribute {
    const char* name;
    GLint floats;
    std::size_t offset;
};

// An entry's index is its attribute location. The first and third span two neighbouring members,
// position with uv and fill with grey, so these must stay adjacent in Vertex.
constexpr std::array Attributes{
    Attribute{"positionAndUv", 4, offsetof(Shader::Vertex, position)},
    Attribute{"tint", 4, offsetof(Shader::Vertex, tint)},
    Attribute{"fillAndGrey", 4, offsetof(Shader::Vertex, fill)},
    Attribute{"ramp", 2, offsetof(Shader::Vertex, ramp)},
};

// A source that fails to compile makes the link fail, which the constructor reports. Deleting the
// shader only marks it: it lives on while attached to the program.
void Attach(GLuint program, GLenum stage, const char* source)
{
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

}

Shader::Shader() : program(glCreateProgram())
{
    Attach(program, GL_VERTEX_SHADER, VertexSource);
    Attach(program, GL_FRAGMENT_SHADER, FragmentSource);
    // Locations bound by name take effect only at the next link, so this must come before it.
    for (GLuint index = 0; index < Attributes.size(); ++index)
        glBindAttribLocation(program, index, Attributes[index].name);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw FatalError("The graphics driver refuses the game's shader: {}", reason.data());
    }
}

Shader::~Shader()
{
    glDeleteProgram(program);
}

void Shader::Use() const
{
    glUseProgram(program);
    for (GLuint index = 0; index < Attributes.size(); ++index) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into a buffer as a pointer.
        const auto* offset = reinterpret_cast<const void*>(Attributes[index].offset);
        glVertexAttribPointer(index, Attributes[index].floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset);
        glEnableVertexAttribArray(index);
    }
}

}
