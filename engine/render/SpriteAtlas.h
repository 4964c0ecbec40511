#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Sprite;

// A named set of sprites, usually cut from one texture.
class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name = {}) : name_(std::move(name)) {}

    // Adds or replaces the sprite under its own name.
    void Add(std::shared_ptr<Sprite> sprite);
    // nullptr when the atlas holds no sprite of that name.
    [[nodiscard]] std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    [[nodiscard]] int spriteCount() const { return static_cast<int>(sprites_.size()); }
    [[nodiscard]] std::vector<std::string> SpriteNames() const;
    [[nodiscard]] const std::string& name() const { return name_; }

private:
    std::string name_;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
};

}  // namespace engine
