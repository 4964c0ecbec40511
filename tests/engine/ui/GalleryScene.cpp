/*
 * Builds a complete screen of widgets in code, without any asset files. Small helpers create a
 * rectangle and put an image, text or shadow on it; larger ones combine these into a switch row,
 * an input field and a scrolling level grid. BuildGallery makes the camera and event system first,
 * then the canvas, and then fills it from back to front, because later siblings are drawn over
 * earlier ones. An engine must be running when it is called, as the objects are created in that
 * engine.
 */
#include "tests/engine/ui/GalleryScene.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace ui_test {
namespace {

// Takes red, green and blue from the high, middle and low byte of 0xRRGGBB and scales each to
// 0..1; alpha is passed separately. 0x6C5CE7 gives 108/255, 92/255 and 231/255.
Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 255) / 255, static_cast<float>((rgb >> 8) & 255) / 255,
            static_cast<float>(rgb & 255) / 255, alpha};
}

// std::to_chars writes no terminating zero, so the string is built from the range up to the
// returned end. The longest 32-bit value, -2147483648, needs 11 characters and fits the buffer.
std::string Decimal(int value) {
    char buffer[16];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// With the radius at half the size, the straight edges of the rounded box vanish and a circle
// remains.
std::shared_ptr<Sprite> Disc(int size) {
    return RoundedBox(size, size / 2);
}

// One pixel wide, since the colour changes only vertically and the image is stretched sideways.
// Dividing by 255 rather than 256 makes row 0 exactly `top` and row 255 exactly `bottom`. The
// alpha of both colours is ignored: every pixel is opaque.
std::shared_ptr<Texture> Gradient(Color top, Color bottom) {
    constexpr int kHeight = 256;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kHeight; ++y) {
        const Color32 c(Color::Lerp(top, bottom, static_cast<float>(y) / (kHeight - 1)));
        pixels.insert(pixels.end(), {c.r, c.g, c.b, 255});
    }
    return Texture::FromPixels(1, kHeight, pixels, "gradient");
}

// `size` is added to the span between the anchors, so its meaning depends on them. With equal
// anchors it is the size itself; with x anchors 0 and 1 in the 960 wide card, -120 gives 960 - 120
// = 840. `position` moves the pivot away from its reference point on the anchors, and negative y
// goes down.
RectTransform* Place(Transform* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax,
                     Vector2 position, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    RectTransform* rect = RectTransform::Of(SceneObject::CreateWith<RectTransform>(name));
    rect->SetParent(parent, false);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// Sliced is the default here because the rounded corners must keep their shape at any size.
// Callers that want the sprite scaled as a whole or partly filled change the type on the returned
// image.
Image* Box(RectTransform* rect, const std::shared_ptr<Sprite>& sprite, Color color) {
    auto* image = rect->sceneObject()->AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);
    image->SetColor(color);
    return image;
}

Text* Label(RectTransform* rect, const std::string& text, int size, Color color, TextAnchor alignment,
            Text::FontStyle style = Text::FontStyle::Normal) {
    auto* label = rect->sceneObject()->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetFontStyle(style);
    // Labels lie on top of buttons and fields. As raycast targets they would be hit in place of
    // the control's own image.
    label->SetRaycastTarget(false);
    return label;
}

// The component serves only to find the object; the shadow is added beside it and affects the
// graphic there. The distance is given as a positive number and negated, so the shadow falls
// downwards.
void SoftShadow(Component* graphic, float distance) {
    auto* shadow = graphic->sceneObject()->AddComponent<Shadow>();
    shadow->SetEffectColor({0.1f, 0.05f, 0.25f, 0.35f});
    shadow->SetEffectDistance({0, -distance});
}

// Colours shared by the helpers below. The accent marks what is switched on, filled or unlocked,
// the muted tone placeholders, hints and locked levels.
const Color kInk = Hex(0x2B2D42);
const Color kMuted = Hex(0x8D90A6);
const Color kAccent = Hex(0x6C5CE7);
const Color kGreen = Hex(0x2ECC71);
const Color kField = Hex(0xF1F2F8);

// `name` is both the object's name and the visible caption. `y` counts from the top edge of the
// card, so rows further down have larger negative values. Track colour and knob position are
// chosen from `on` while building.
void SettingRowToggle(Transform* card, const char* name, float y, bool on,
                      const std::shared_ptr<Sprite>& box) {
    Label(Place(card, name, {0, 1}, {1, 1}, {60, y}, {-120, 80}, {0, 0.5f}), name, 44, kInk,
          TextAnchor::MiddleLeft);
    RectTransform* track = Place(card, "switch", {1, 1}, {1, 1}, {-60, y}, {140, 72}, {1, 0.5f});
    Box(track, box, on ? kAccent : Hex(0xD5D7E3));
    auto* toggle = track->sceneObject()->AddComponent<Toggle>();
    // The knob is anchored to the right end when on and to the left end when off. Its centre is 36
    // from that end and its half width 28, which leaves a gap of 8, the same as above and below:
    // (72 - 56) / 2.
    RectTransform* knob = Place(track, "knob", {on ? 1.0f : 0.0f, 0.5f}, {on ? 1.0f : 0.0f, 0.5f},
                                {on ? -36.0f : 36.0f, 0}, {56, 56});
    Image* knobImage = Box(knob, Disc(64), Color::White());
    SoftShadow(knobImage, 3);
    toggle->SetIsOn(on, false);
}

// The background image sits on the same object as the InputField, while both texts are children
// inset by 30 on each side. Only one of placeholder and value is meant to be read at a time, so
// they share the same rectangle.
void Field(Transform* card, const char* name, float y, const char* placeholder, const char* text,
           InputField::ContentType type, const std::shared_ptr<Sprite>& box) {
    RectTransform* rect = Place(card, name, {0, 1}, {1, 1}, {0, y}, {-120, 100});
    Box(rect, box, kField);
    Text* hint = Label(Place(rect, "placeholder", {0, 0}, {1, 1}, {0, 0}, {-60, 0}), placeholder, 40, kMuted,
                       TextAnchor::MiddleLeft, Text::FontStyle::Italic);
    Text* value =
        Label(Place(rect, "text", {0, 0}, {1, 1}, {0, 0}, {-60, 0}), "", 42, kInk, TextAnchor::MiddleLeft);
    auto* field = rect->sceneObject()->AddComponent<InputField>();
    field->SetTextComponent(value);
    field->SetPlaceholder(hint);
    field->SetContentType(type);
    // The text is given to the field, not to the label, and last, when the component that shows it
    // and the content type are already set.
    field->SetText(text);
}

// The view is 268 high, exactly two rows: 2 × 124 + 20. It starts 227 above the card's bottom
// edge, clear of the buttons, which end at 130 + 65 = 195.
void LevelGrid(Transform* card, const std::shared_ptr<Sprite>& box) {
    RectTransform* view = Place(card, "levels", {0, 0}, {1, 0}, {0, 227}, {-120, 268}, {0.5f, 0});
    // Fully transparent, so nothing is drawn, but the view has a graphic of its own across its
    // whole area, including the gaps between cells.
    view->sceneObject()->AddComponent<Image>()->SetColor(Hex(0xFFFFFF, 0));
    view->sceneObject()->AddComponent<RectMask2D>();
    // Anchored and pivoted at the top edge, the content keeps its first row in place and extends
    // downwards as its height grows.
    RectTransform* content = Place(view, "content", {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    auto* scroll = view->sceneObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetDirections(false, true);

    SceneObject* cell = SceneObject::CreateWith<RectTransform>("LevelCell");
    Box(RectTransform::Of(cell), box, Color::White());
    Label(Place(cell->transform(), "number", {0, 0}, {1, 1}, {0, 4}, {0, 0}), "", 42, Color::White(),
          TextAnchor::MiddleCenter, Text::FontStyle::Bold);
    cell->AddComponent<Button>();
    // The cell is only a pattern for the grid. It has no parent on the canvas and is inactive, so
    // it does not appear as a cell itself.
    cell->SetActive(false);

    auto* grid = view->sceneObject()->AddComponent<RecyclingGridView>();
    grid->SetScrollRect(scroll);
    grid->SetCellTemplate(cell);
    grid->SetLayout(
        {.cellSize = {124, 124}, .spacing = {20, 20}, .columns = 5, .padding = {}, .margin = 100});
    // Cells are reused for other indices while scrolling, so each call must set everything that
    // depends on the index, in both branches; otherwise a cell would keep the colours of its
    // former level. Index 0 shows level 1, index 11 shows level 12 in the highlight colour, and
    // index 12 is the first locked one. The lambda captures nothing, so it may outlive this
    // function.
    grid->SetFillCell([](SceneObject& cell, int index) {
        const int level = index + 1;
        const bool unlocked = level <= 12;
        cell.GetComponent<Image>()->SetColor(unlocked ? (level == 12 ? Hex(0xFF7675) : kAccent)
                                                      : Hex(0xDADCE8));
        Text* number = cell.transform()->Find("number")->sceneObject()->GetComponent<Text>();
        number->SetText(Decimal(level));
        number->SetColor(unlocked ? Color::White() : kMuted);
    });
    // Comes after the template, layout and fill callback, which the grid needs to make cells. 400
    // levels in 5 columns are 80 rows, or 80 × 124 + 79 × 20 = 11500 units, of which 268 are
    // visible.
    grid->SetDataCount(400);
}

}  // namespace

// Each pixel's opacity follows from its distance to the inner rectangle that remains when `radius`
// is cut from every side. `radius` must be at most half of `size`, because std::clamp needs its
// lower bound not to exceed the upper one. The colour is plain white, so the image's own colour
// tints it.
std::shared_ptr<Sprite> RoundedBox(int size, int radius) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<size_t>(size * size * 4));
    const float r = static_cast<float>(radius);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const float cx = std::clamp(px, r, static_cast<float>(size) - r);
            const float cy = std::clamp(py, r, static_cast<float>(size) - r);
            const float distance = std::hypot(px - cx, py - cy);
            // The half pixel gives a soft edge one pixel wide. For size 96 and radius 36, the
            // corner pixel is about 50.2 away from the inner rectangle and gets 0; the pixel at x
            // = 0, y = 48 is 35.5 away and gets 1.
            const float alpha = std::clamp(r - distance + 0.5f, 0.0f, 1.0f);
            pixels.insert(pixels.end(), {255, 255, 255, static_cast<std::uint8_t>(alpha * 255)});
        }
    }
    // Slicing at the radius keeps the curved corners out of the stretched parts.
    const auto border = static_cast<float>(radius);
    return Sprite::Create({.texture = Texture::FromPixels(size, size, pixels, "rounded"),
                           .border = {border, border, border, border},
                           .name = "rounded"});
}

void BuildGallery() {
    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(9.6f);
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();

    SceneObject* root = SceneObject::CreateWith<RectTransform>("Canvas");
    root->AddComponent<Canvas>()->SetWorldCamera(camera);
    root->AddComponent<CanvasScaler>()->SetReferenceResolution({1080, 1920});
    root->AddComponent<GraphicRaycaster>();
    Transform* canvas = root->transform();
    const auto box = RoundedBox(96, 36);
    // Radius 48 is half of 96, which makes the ends of the shape round; the box above keeps a
    // straight part of 24 between its corners.
    const auto pill = RoundedBox(96, 48);

    auto* background =
        Place(canvas, "background", {0, 0}, {1, 1}, {0, 0}, {0, 0})->sceneObject()->AddComponent<RawImage>();
    background->SetTexture(Gradient(Hex(0x5F4BDB), Hex(0xA66CFF)));

    Text* title = Label(Place(canvas, "title", {0, 1}, {1, 1}, {0, -120}, {0, 140}), "Brickfield", 96,
                        Color::White(), TextAnchor::MiddleCenter, Text::FontStyle::Bold);
    SoftShadow(title, 6);
    Label(Place(canvas, "subtitle", {0, 1}, {1, 1}, {0, -215}, {0, 60}), "Settings  \xE8\xAE\xBE\xE7\xBD\xAE",
          44, Hex(0xFFFFFF, 0.85f), TextAnchor::MiddleCenter);

    RectTransform* coins = Place(canvas, "coins", {1, 1}, {1, 1}, {-40, -40}, {250, 84}, {1, 1});
    Box(coins, pill, Hex(0x000000, 0.25f));
    RectTransform* coin = Place(coins, "coin", {0, 0.5f}, {0, 0.5f}, {46, 0}, {56, 56});
    Box(coin, Disc(64), Hex(0xFFD54F));
    // The offset of 30 together with 60 less width moves only the left edge: the text runs from 60
    // to 250 in the 250 wide box and is centred in the room beside the coin.
    Label(Place(coins, "amount", {0, 0}, {1, 1}, {30, 0}, {-60, 0}), "1 250", 42, Color::White(),
          TextAnchor::MiddleCenter, Text::FontStyle::Bold);

    RectTransform* card = Place(canvas, "card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -80}, {960, 1480});
    Image* cardImage = Box(card, box, Hex(0xFFFFFF, 0.97f));
    SoftShadow(cardImage, 14);

    Label(Place(card, "heading", {0, 1}, {1, 1}, {60, -80}, {-120, 80}, {0, 0.5f}), "Sound", 54, kInk,
          TextAnchor::MiddleLeft, Text::FontStyle::Bold);
    Label(Place(card, "music", {0, 1}, {1, 1}, {60, -175}, {-120, 70}, {0, 0.5f}), "Music", 44, kInk,
          TextAnchor::MiddleLeft);
    // The slider spans 42% to 94% of the card's width, about 403 to 902 of 960, leaving the left
    // part of the row to the caption.
    RectTransform* sliderRect = Place(card, "slider", {0.42f, 1}, {0.94f, 1}, {0, -175}, {0, 24});
    Box(sliderRect, pill, Hex(0xE3E4EE));
    RectTransform* fillArea = Place(sliderRect, "fill area", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Box(Place(fillArea, "fill", {0, 0}, {1, 1}, {0, 0}, {0, 0}), pill, kAccent);
    RectTransform* handle = Place(fillArea, "handle", {0, 0.5f}, {0, 0.5f}, {0, 0}, {64, 64});
    SoftShadow(Box(handle, Disc(64), Color::White()), 3);
    auto* slider = sliderRect->sceneObject()->AddComponent<Slider>();
    slider->SetFillRect(RectTransform::Of(fillArea->Find("fill")->sceneObject()));
    slider->SetHandleRect(handle);
    // Set after both rectangles are known, so that the value has a fill and a handle to act on.
    slider->SetValue(0.65f);

    SettingRowToggle(card, "Vibration", -275, true, pill);
    SettingRowToggle(card, "Hints", -375, false, pill);

    Label(Place(card, "account", {0, 1}, {1, 1}, {60, -480}, {-120, 80}, {0, 0.5f}), "Account", 54, kInk,
          TextAnchor::MiddleLeft, Text::FontStyle::Bold);
    Field(card, "name", -580, "Player name", "Ada", InputField::ContentType::Name, box);
    Field(card, "password", -700, "Password", "brick5!", InputField::ContentType::Password, box);

    // The ring is made of three stacked discs: a grey one, a green one filled in part, and a white
    // one inset by 20 on every side that hides the middle. What remains visible is a band 20 wide.
    RectTransform* ring = Place(card, "progress", {0, 1}, {0, 1}, {150, -870}, {160, 160});
    Image* track = Box(ring, Disc(128), Hex(0xE3E4EE));
    track->SetType(Image::Type::Simple);
    RectTransform* arc = Place(ring, "arc", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Image* arcImage = Box(arc, Disc(128), kGreen);
    arcImage->SetType(Image::Type::Filled);
    arcImage->SetFillMethod(Image::FillMethod::Radial360);
    arcImage->SetFillOrigin(2);
    // The share, the "70%" label and the hint of 280 out of 400 are separate constants that agree
    // with each other; changing one means changing the others.
    arcImage->SetFillAmount(0.7f);
    Box(Place(ring, "hole", {0, 0}, {1, 1}, {0, 0}, {-40, -40}), Disc(128), Color::White())
        ->SetType(Image::Type::Simple);
    Label(Place(ring, "percent", {0, 0}, {1, 1}, {0, 0}, {0, 0}), "70%", 38, kInk, TextAnchor::MiddleCenter,
          Text::FontStyle::Bold);
    Label(Place(card, "progress label", {0, 1}, {1, 1}, {270, -840}, {-330, 60}, {0, 0.5f}), "Level 12", 48,
          kInk, TextAnchor::MiddleLeft, Text::FontStyle::Bold);
    Label(Place(card, "progress hint", {0, 1}, {1, 1}, {270, -905}, {-330, 60}, {0, 0.5f}),
          "<color=#2ECC71>280</color> of 400 stars", 38, kMuted, TextAnchor::MiddleLeft);

    LevelGrid(card, box);

    // Both buttons hang from the bottom centre of the card. At x = -210 and 210 with a width of
    // 380 they cover -400 to -20 and 20 to 400, which leaves a gap of 40. Capturing by reference
    // is fine as the lambda is used only inside this function.
    const auto button = [&](const char* name, const char* caption, float x, Color color) {
        RectTransform* rect = Place(card, name, {0.5f, 0}, {0.5f, 0}, {x, 130}, {380, 130});
        Image* image = Box(rect, pill, color);
        SoftShadow(image, 8);
        rect->sceneObject()->AddComponent<Button>();
        Text* text = Label(Place(rect, "caption", {0, 0}, {1, 1}, {0, 4}, {0, 0}), caption, 50,
                           Color::White(), TextAnchor::MiddleCenter, Text::FontStyle::Bold);
        text->sceneObject()->AddComponent<Outline>()->SetEffectColor({0, 0, 0, 0.15f});
    };
    button("cancel", "Cancel", -210, Hex(0xB2B5C8));
    button("play", "Play", 210, kGreen);
}

}  // namespace ui_test
