/*
 * Builds a fixed scene purely from code, generating its textures pixel by pixel so that no image
 * files are needed. One brick sprite is shared by the numbered cells and the title frame, and one
 * ball sprite by the ball and its sparks. Overlap is settled by sorting orders, from the backdrop
 * at -10 up to the sparks at 5. The scene is created in the running engine, so DemoFrame starts
 * its engine and adds the render system before building it. Positions, colours and the particle
 * seed are constants, which lets tests compare frames pixel by pixel.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"

namespace render_test {

// A small play-like scene built in code: a scrolling striped backdrop, a row of numbered bricks
// (one greyed out), a sliced frame, a ball, a hit burst of particles and Latin and Chinese text.
// The camera shows 5.4 × 9.6 units.
inline void BuildDemoScene() {
    using namespace engine;
    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    // Everything is placed at z 0, so the camera stands back at -10 to have it in front.
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    // Half the visible height: 2 * 4.8 = 9.6 units. The width follows from the output shape, 9.6 *
    // 270 / 480 = 5.4 on a 9:16 screen.
    camera->SetOrthographicSize(4.8f);
    camera->SetBackgroundColor({0.08f, 0.09f, 0.16f, 1});

    // Backdrop: diagonal stripes on a mesh, scrolled by its texture offset.
    std::vector<std::uint8_t> stripes;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The pattern repeats after 16 pixels, the size of the texture, so the diagonals join
            // without a seam where the tiles meet.
            const bool on = (x + y) % 16 < 8;
            stripes.insert(stripes.end(), {static_cast<std::uint8_t>(on ? 40 : 25), static_cast<std::uint8_t>(on ? 50 : 30),
                                           static_cast<std::uint8_t>(on ? 90 : 60), 255});
        }
    }
    auto backdropMaterial = Material::Create("Unlit/UVScroll");
    backdropMaterial->SetMainTexture(Texture::FromPixels(16, 16, stripes, "stripes"));
    // Four by seven repeats over 5.4 × 9.6 units make tiles of 1.35 × 1.37, close to square, so
    // the stripes stay near 45 degrees.
    backdropMaterial->SetTextureScale(Material::kMainTex, {4, 7});
    backdropMaterial->SetMainTextureOffset({0.3f, 0.1f});
    auto backdrop = std::make_shared<Mesh>();
    // The corners run bottom left, top left, top right, bottom right. The texture coordinates must
    // keep the same order, and the two triangles share the diagonal from corner 0 to corner 2.
    backdrop->SetVertices({{-2.7f, -4.8f, 0}, {-2.7f, 4.8f, 0}, {2.7f, 4.8f, 0}, {2.7f, -4.8f, 0}});
    backdrop->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    backdrop->SetTriangles({0, 1, 2, 2, 3, 0});
    SceneObject* backdropObject = SceneObject::Create("Backdrop");
    backdropObject->AddComponent<MeshFilter>()->SetMesh(backdrop);
    auto* backdropRenderer = backdropObject->AddComponent<MeshRenderer>();
    backdropRenderer->SetSharedMaterial(backdropMaterial);
    backdropRenderer->SetSortingOrder(-10);

    // A rounded brick: white with a darker rim, sliced so any size keeps its rim.
    std::vector<std::uint8_t> brickPixels;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            // The 2 × 2 pixels at each corner are transparent, which rounds the brick, and the rim
            // is 3 pixels wide.
            const bool corner = (x < 2 || x > 21) && (y < 2 || y > 21);
            const bool rim = x < 3 || x > 20 || y < 3 || y > 20;
            const std::uint8_t shade = rim ? 190 : 255;
            brickPixels.insert(brickPixels.end(), {shade, shade, shade, static_cast<std::uint8_t>(corner ? 0 : 255)});
        }
    }
    const auto brickTexture = Texture::FromPixels(24, 24, brickPixels, "brick");
    // A border of 6 pixels holds both the 3-pixel rim and the cut corners, so slicing stretches
    // neither. At 32 pixels per unit the border is 6 / 32 = 0.1875 units wide at whatever size is
    // drawn.
    const auto brick = Sprite::Create({.texture = brickTexture, .pixelsPerUnit = 32, .border = {6, 6, 6, 6}, .name = "brick"});
    const Color colours[] = {{0.95f, 0.35f, 0.35f, 1}, {0.98f, 0.7f, 0.25f, 1}, {0.4f, 0.85f, 0.45f, 1}, {0.35f, 0.6f, 0.98f, 1}};
    const char* numbers[] = {"3", "12", "48", "105"};
    for (int i = 0; i < 4; ++i) {
        SceneObject* cell = SceneObject::Create("Cell");
        // Centres fall at -1.95, -0.65, 0.65 and 1.95, leaving 0.1 between bricks 1.2 wide.
        // DemoSceneTest reads pixels inside the first and fourth bricks: at 270 × 480 a unit is 50
        // pixels, so the fourth is centred near (232, 110). Moving the row means moving those
        // probes.
        cell->transform()->SetPosition({-1.95f + 1.3f * static_cast<float>(i), 2.6f, 0});
        auto* sprite = cell->AddComponent<SpriteRenderer>();
        sprite->SetSprite(brick);
        sprite->SetDrawMode(SpriteDrawMode::Sliced);
        sprite->SetSize({1.2f, 1.2f});
        sprite->SetColor(colours[i]);
        // This brick keeps its blue tint; the material is what turns it grey.
        if (i == 3) sprite->SetSharedMaterial(Material::Create("UI/Default-Grey"));
        SceneObject* label = SceneObject::Create("Number");
        // The label gets no position of its own and takes its place from the cell.
        label->transform()->SetParent(cell->transform(), false);
        auto* text = label->AddComponent<TextMesh>();
        text->SetText(numbers[i]);
        text->SetFontSize(32);
        text->SetCharacterSize(0.18f);
        text->SetColor(Color::White());
        text->SetSortingOrder(1);
    }

    // The ball and the burst where it hit.
    std::vector<std::uint8_t> ballPixels;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const float dx = static_cast<float>(x) - 15.5f, dy = static_cast<float>(y) - 15.5f;
            // The centre of a 32-pixel row is 15.5. The middle of an edge gives 240.25 + 0.25 =
            // 240.5, below 256 and so inside, while a corner gives 480.5 and stays clear: the disc
            // just touches the four sides.
            const bool inside = dx * dx + dy * dy < 16 * 16;
            ballPixels.insert(ballPixels.end(), {255, 255, 255, static_cast<std::uint8_t>(inside ? 255 : 0)});
        }
    }
    const auto ball = Sprite::Create({.texture = Texture::FromPixels(32, 32, ballPixels, "ball"), .pixelsPerUnit = 100, .name = "ball"});
    SceneObject* ballObject = SceneObject::Create("Ball");
    ballObject->transform()->SetPosition({0.4f, -1.2f, 0});
    ballObject->AddComponent<SpriteRenderer>()->SetSprite(ball);

    SceneObject* burst = SceneObject::Create("CellExplosion");
    // A particle system plays on becoming active. Keeping the object inactive until its settings,
    // sprite and material are in place makes the burst at time 0 use them.
    burst->SetActive(false);
    burst->transform()->SetPosition({-0.65f, 1.6f, 0});
    auto* sparks = burst->AddComponent<ParticleSystem>();
    sparks->SetSettings({.bursts = {{0, 40}},
                         .startLifetime = 1.5f,
                         .startSpeed = 2.2f,
                         .startSize = 0.14f,
                         .startColor = {1, 0.85f, 0.3f, 1},
                         .endColor = {1, 0.3f, 0.1f, 0.2f},
                         .endSize = 0.4f,
                         .gravity = 3,
                         .seed = 7});
    sparks->SetSprite(ball);
    sparks->SetSharedMaterial(Material::Create("Particles/Additive"));
    sparks->SetSortingOrder(5);
    burst->SetActive(true);

    // A framed title in Chinese and Latin.
    SceneObject* frame = SceneObject::Create("Frame");
    frame->transform()->SetPosition({0, -3.4f, 0});
    auto* frameSprite = frame->AddComponent<SpriteRenderer>();
    // The frame reuses the brick texture: its white middle takes the tint in full and its rim 190
    // / 255, about three quarters of it.
    frameSprite->SetSprite(brick);
    frameSprite->SetDrawMode(SpriteDrawMode::Sliced);
    frameSprite->SetSize({4.6f, 1.4f});
    frameSprite->SetColor({0.25f, 0.3f, 0.5f, 1});
    SceneObject* title = SceneObject::Create("Title");
    title->transform()->SetParent(frame->transform(), false);
    auto* titleText = title->AddComponent<TextMesh>();
    titleText->SetText("弹球砖块\nBrick Field");
    titleText->SetFontSize(28);
    titleText->SetCharacterSize(0.16f);
    titleText->SetColor({1, 0.95f, 0.8f, 1});
    titleText->SetSortingOrder(1);
}

}  // namespace render_test
