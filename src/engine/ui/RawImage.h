#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

// A whole texture, stretched over the node's rectangle. Fields: those of Graphic, and `texture`.
class RawImage final : public Graphic {
public:
    Texture* GetTexture() const { return whole ? whole->texture.Get() : nullptr; }
    void SetTexture(Ref<Texture> texture);

    void SetNaturalSize();

    void Draw(Painter& painter, Color tint) const override;
    void ReadFields(Fields& fields) override;

private:
    // Made anew for each texture, since the renderer remembers a sprite's pixels for as long as the sprite lives.
    std::unique_ptr<Sprite> whole;
};

}
