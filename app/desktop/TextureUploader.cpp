#include "app/desktop/TextureUploader.hpp"

#include "engine/render/Texture.hpp"

namespace app {

GLuint TextureUploader::upload(const engine::Texture& texture) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The engine keeps rows bottom first, as OpenGL reads them: no flip.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels().data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, texture.tiles() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return name;
}

void TextureUploader::release(GLuint& name) {
    glDeleteTextures(1, &name);
    name = 0;
}

} // namespace app
