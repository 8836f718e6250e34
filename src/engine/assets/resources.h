#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

namespace engine {

class AudioClip;
class Font;
class Material;
class Sprite;
class SpriteAtlas;
struct Template;

// What ships with the app, by resource path ("Data/PartAdsData"). Each gives nothing when there is no such resource.
class Resources {
public:
    static std::optional<std::string> LoadText(std::string_view path);
    // Also nothing when it does not parse. FromJson makes a settings record of it.
    static std::optional<Json> LoadJson(std::string_view path);
    static const Template* LoadTemplate(std::string_view path);

    static std::shared_ptr<SpriteAtlas> LoadAtlas(std::string_view path);
    // An atlas's path, "/" and the sprite's name. A sprite that is not there is warned of the first time it is asked
    // for.
    static std::shared_ptr<Sprite> LoadSprite(std::string_view path);
    static std::shared_ptr<Font> LoadFont(std::string_view path);
    // A folder's materials are the members of its record "materials".
    static std::vector<std::shared_ptr<Material>> LoadMaterials(std::string_view folder);
    static std::shared_ptr<Material> LoadMaterial(std::string_view path);
    static std::shared_ptr<AudioClip> LoadClip(std::string_view path);

    // Forgets the atlases of which nothing is in use. Every other resource goes with its last pointer.
    static void UnloadUnused();

    // Puts a text in place of the shipped one, or with none takes it away.
    static void OverrideText(std::string path, std::optional<std::string> text);

    // Where the baked file of that name lies.
    static std::string FilePath(std::string_view file);
};

}  // namespace engine
