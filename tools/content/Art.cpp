/*
 * Turns one SVG sheet into encoded texture and sprite records. The drawings are rasterised and
 * grouped by the texture they go onto, each group is packed into an atlas, and a texture's record
 * is written just before those of its sprites. All this runs only when the cache has nothing for
 * the same inputs. The records are decoded from the stored bytes either way, so a fresh result and
 * a cached one take the same path.
 */
#include "content/Art.h"

#include "content/Atlas.h"
#include "content/Cache.h"
#include "content/Pieces.h"
#include "content/Rasteriser.h"
#include "engine/assets/Sprite.h"
#include "engine/data/Binary.h"

#include <algorithm>
#include <map>

namespace content {
namespace {

using engine::AssetRecord;
using engine::Data;

// Raise it with any change that alters a picture or its record, or the cache will go on serving the old one.
constexpr const char* Revision = "art 1";

struct DrawnSprite {
    std::string name;
    SpriteDrawing drawing;
    Picture picture;
};

// Borders 0 and 2 share the width, 1 and 3 the height: in a box 20 wide, 12 and 10 are refused,
// since 22 is more than 20. An empty slice passes, but any other must hold four numbers, as they
// are read by index.
void CheckSlice(const DrawnSprite& sprite)
{
    const std::vector<float>& slice = sprite.drawing.slice;
    const engine::Vec2 size = sprite.picture.box.Size();
    if (!slice.empty() && (std::ranges::min(slice) < 0 || slice[0] + slice[2] > size.x || slice[1] + slice[3] > size.y))
        sprite.drawing.place.Refuse("its slice borders do not fit into its box");
}

// By the name of the texture that they go onto.
std::map<std::string, std::vector<DrawnSprite>> DrawAll(const Sheet& sheet, const std::string& sheetName, ArtUse use)
{
    const Rasteriser rasteriser(sheet);
    std::map<std::string, std::vector<DrawnSprite>> textures;
    for (const SpriteDrawing& drawing : sheet.sprites) {
        std::string name = sheetName + "/" + drawing.Id();
        // Keyed by its own name, a tiled drawing is not packed with the rest of the sheet. Alone
        // in its group, it fills its texture without a rim.
        std::string texture = drawing.tiled ? name : sheetName;
        if (use == ArtUse::Samples) {
            // The texture's name has to be taken before the suffix goes on: drawing "c" of sheet
            // "a/b" gives "a/b/c.texture" and "a/b/c.png".
            texture = name + ".texture";
            name += drawing.suffix.empty() ? ".png" : drawing.suffix;
        }
        CheckSlice(textures[texture].emplace_back(name, drawing, rasteriser.Draw(drawing)));
        if (!drawing.portrait.empty())
            textures[sheetName].push_back({drawing.portrait, {drawing.place}, rasteriser.DrawPortrait(drawing)});
    }
    return textures;
}

// The pivot is the drawing's origin, measured from the box's left edge and from its max.y edge. A
// box from (-10, -30) to (10, 5) gives (10, 5).
AssetRecord SpriteRecord(const DrawnSprite& sprite, const std::string& texture, engine::Vec2 corner)
{
    const engine::Rect& box = sprite.picture.box;
    Data data = MapPiece({TextPiece("texture", texture), PairPiece("corner", corner),
                          PairPiece("pixels", sprite.picture.bitmap.Size()), PairPiece("size", box.Size()),
                          PairPiece("pivot", {-box.min.x, box.max.y}), ListPiece("slice", sprite.drawing.slice),
                          TextPiece("tiled", sprite.drawing.tiled)});
    data.file = sprite.drawing.place.file;
    data.line = sprite.drawing.place.line;
    return {std::string(engine::Sprite::Kind), sprite.name, std::move(data)};
}

AssetRecord TextureRecord(const std::string& name, Bitmap& bitmap)
{
    return {std::string(engine::Texture::Kind), name,
            MapPiece({TextPiece("width", bitmap.width), TextPiece("height", bitmap.height)}), bitmap.ToPng()};
}

// The stored forms of all the records, one after another.
std::string Compile(const Sheet& sheet, const std::string& sheetName, ArtUse use)
{
    engine::BinaryWriter records;
    for (const auto& [texture, sprites] : DrawAll(sheet, sheetName, use)) {
        // Filled in the order of the sprites, so that atlas.corners[index] below belongs to
        // sprites[index].
        std::vector<const Bitmap*> bitmaps;
        for (const DrawnSprite& sprite : sprites)
            bitmaps.push_back(&sprite.picture.bitmap);
        Atlas atlas = Atlas::Pack(bitmaps);

        records.Text(TextureRecord(texture, atlas.bitmap).Encode());
        for (std::size_t index = 0; index < sprites.size(); ++index)
            records.Text(SpriteRecord(sprites[index], texture, atlas.corners[index]).Encode());
    }
    return std::move(records.bytes);
}

}

std::vector<AssetRecord> CompileSheet(const SourceFile& file, const std::string& name, ArtUse use, const Cache& cache)
{
    // Read even when the cache holds the answer, because sheet.svg is part of the key.
    const Sheet sheet = Sheet::Read(file);

    // The file as written counts too, since the records keep its line numbers.
    const std::string stored = cache.Get({Revision, file.label, name, ReadFile(file.path), sheet.svg},
                                         [&] { return Compile(sheet, name, use); });

    std::vector<AssetRecord> records;
    for (engine::BinaryReader reader(stored); reader.Remaining() > 0;)
        records.push_back(AssetRecord::Decode(reader.Text()));
    return records;
}

}
