/*
 * Checks the meshes that images and texts generate, and what the canvas submits from them to a
 * draw list. The fixture adds one graphic at a time around the canvas centre, so expected vertices
 * can be worked out by hand from position and size. Meshes are plain triangle lists with six
 * vertices per quad, which is why the expected counts are multiples of 6. Asking for a mesh, or
 * submitting the canvas, brings a changed graphic up to date.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using ui_test::AddRect;

namespace {

// Opaque white pixels with the same border on all four sides; a border of 0 would leave nothing to
// slice.
std::shared_ptr<Sprite> SquareSprite(int size, float border) {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(size * size * 4), 255);
    return Sprite::Create(
        {.texture = Texture::FromPixels(size, size, pixels), .border = {border, border, border, border}});
}

// Adds up half the absolute cross product of each triangle, so the winding does not matter.
// Triangles that overlap count twice, and an empty mesh gives 0.
float Area(const UIMesh& mesh) {
    float area = 0;
    for (size_t i = 0; i + 2 < mesh.size(); i += 3) {
        const Vector3 a = mesh[i].position, b = mesh[i + 1].position, c = mesh[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

struct GraphicTest : ::testing::Test {
    ui_test::UiScene scene;

    template <class T>
    T* Add(const std::string& name, Vector2 center, Vector2 size, Transform* parent = nullptr) {
        // Centred anchors and pivot make local mesh coordinates symmetric: a width of 100 runs
        // from -50 to 50. Without a parent the graphic goes directly under the canvas.
        RectTransform* rect = AddRect(parent ? parent : scene.root(), name, {0.5f, 0.5f}, {0.5f, 0.5f},
                                      {0.5f, 0.5f}, center, size);
        return rect->sceneObject()->AddComponent<T>();
    }

    // Submits into a fresh list each time, so the result holds the items of this one pass only.
    DrawList Draw() {
        DrawList list;
        scene.canvas->Submit(list, {});
        return list;
    }
};

}  // namespace

TEST_F(GraphicTest, SlicedImageKeepsItsCornersAndDropsTheCentreWhenAsked) {
    auto* image = Add<Image>("panel", {0, 0}, {400, 200});
    image->SetSprite(SquareSprite(32, 8));
    image->SetType(Image::Type::Sliced);
    const UIMesh& mesh = image->Mesh();
    // Three columns by three rows of quads, with six vertices each.
    ASSERT_EQ(mesh.size(), 9u * 6);
    // The bottom-left corner quad is the border's size.
    EXPECT_FLOAT_EQ(mesh[2].position.x - mesh[0].position.x, 8);
    EXPECT_FLOAT_EQ(mesh[2].position.y - mesh[0].position.y, 8);
    // The border takes 8 of the sprite's 32 pixels, so the corner quad ends at 8 / 32 = 0.25 of
    // the texture.
    EXPECT_FLOAT_EQ(mesh[2].uv.x, 0.25f);
    image->SetFillCenter(false);
    EXPECT_EQ(image->Mesh().size(), 8u * 6);
    // The smallest width is the two borders, 8 + 8; the preferred height is the sprite's full 32.
    EXPECT_FLOAT_EQ(image->MinSize(0), 16);
    EXPECT_FLOAT_EQ(image->PreferredSize(1), 32);
}

TEST_F(GraphicTest, FilledImageCoversItsShare) {
    auto* image = Add<Image>("fill", {0, 0}, {200, 200});
    image->SetType(Image::Type::Filled);
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
    };
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.25f}, {Image::FillMethod::Horizontal, 1, 0.6f},
        {Image::FillMethod::Vertical, 0, 0.5f},    {Image::FillMethod::Radial360, 0, 0.125f},
        {Image::FillMethod::Radial360, 2, 0.25f},  {Image::FillMethod::Radial360, 1, 0.5f},
        {Image::FillMethod::Radial360, 3, 1.0f},   {Image::FillMethod::Radial360, 0, 0.0f}};
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        // The full rectangle is 200 × 200 = 40000, so an amount of 0.6 must cover 24000. The
        // tolerance of 1 absorbs rounding in the radial cuts. Area alone does not show where the
        // filled part lies, which the checks after the loop do.
        EXPECT_NEAR(Area(image->Mesh()), 40000 * c.amount, 1)
            << static_cast<int>(c.method) << " " << c.amount;
    }
    // A quarter from the bottom, clockwise, is the bottom-left quadrant.
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillOrigin(0);
    image->SetFillAmount(0.25f);
    for (const UIVertex& vertex : image->Mesh()) {
        EXPECT_LE(vertex.position.x, 1e-3f);
        EXPECT_LE(vertex.position.y, 1e-3f);
    }
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillOrigin(1);
    image->SetFillAmount(0.25f);
    // The rectangle runs from -100 to 100. A quarter of it is 50 wide, so a fill from the right
    // begins at 100 - 50 = 50.
    EXPECT_FLOAT_EQ(image->Mesh()[0].position.x, 50);  // from the right edge in
}

TEST_F(GraphicTest, PreserveAspectAndNativeSize) {
    auto* image = Add<Image>("icon", {0, 0}, {300, 100});
    // Twice as wide as high. In the 300 × 100 rectangle the height is the limit, which gives 200 ×
    // 100. The native size turns 64 pixels at 50 per unit into 128 canvas units, and 32 into 64.
    image->SetSprite(Sprite::Create({.texture = Texture::CreateBlank(64, 32), .pixelsPerUnit = 50}));
    image->SetPreserveAspect(true);
    const UIMesh& mesh = image->Mesh();
    EXPECT_FLOAT_EQ(mesh[2].position.x - mesh[0].position.x, 200);  // 2:1 inside 300 × 100
    EXPECT_FLOAT_EQ(mesh[2].position.y - mesh[0].position.y, 100);
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(128, 64));  // 50 pixels per unit
}

TEST_F(GraphicTest, OnlyChangedGraphicsAreRebuilt) {
    auto* a = Add<Image>("a", {-100, 0}, {100, 100});
    auto* b = Add<RawImage>("b", {100, 0}, {100, 100});
    // The first pass builds both meshes; the counts taken after it are the baseline. The second
    // pass changes nothing and must not raise them.
    Draw();
    const int aBuilt = a->rebuildCount();
    const int bBuilt = b->rebuildCount();
    Draw();
    EXPECT_EQ(a->rebuildCount(), aBuilt);
    EXPECT_EQ(b->rebuildCount(), bBuilt);
    a->SetColor(Color::Red());
    b->rectTransform()->SetAnchoredPosition({200, 0});  // a move: new world vertices, same mesh
    DrawList list = Draw();
    EXPECT_EQ(a->rebuildCount(), aBuilt + 1);
    EXPECT_EQ(b->rebuildCount(), bBuilt);
    ASSERT_EQ(list.items().size(), 2u);
    EXPECT_EQ(list.VerticesOf(list.items()[0])[0].g, 0);  // red
    // The canvas scale turns canvas units into the world units of the draw list. The moved image
    // is centred at 200 and 100 wide, so its left edge is at 150.
    const float unit = scene.root()->localScale().x;
    EXPECT_NEAR(list.VerticesOf(list.items()[1])[0].x, 150 * unit, 1e-4f);
    // Unlike a move, a new size changes the local vertices, so this time a rebuild is due.
    b->rectTransform()->SetSizeDelta({120, 100});
    Draw();
    EXPECT_EQ(b->rebuildCount(), bBuilt + 1);
}

TEST_F(GraphicTest, ShadowAndOutlineCopyTheMeshUnderneath) {
    auto* image = Add<Image>("badge", {0, 0}, {100, 50});
    auto* shadow = image->sceneObject()->AddComponent<Shadow>();
    shadow->SetEffectDistance({3, -4});
    // Six vertices for the shadow's copy and six for the image. The copy comes first, and its
    // corner is the image's (-50, -25) moved by (3, -4).
    EXPECT_EQ(image->Mesh().size(), 12u);
    EXPECT_FLOAT_EQ(image->Mesh()[0].position.x, -47);
    EXPECT_FLOAT_EQ(image->Mesh()[0].position.y, -29);
    EXPECT_EQ(image->Mesh()[0].color.a, 128);
    EXPECT_EQ(image->Mesh()[6].color, Color32(255, 255, 255, 255));  // the original, drawn last
    shadow->SetEnabled(false);
    EXPECT_EQ(image->Mesh().size(), 6u);
    image->sceneObject()->AddComponent<Outline>();
    // The outline puts four copies under the image: 5 × 6 = 30 vertices. The disabled shadow adds
    // none.
    EXPECT_EQ(image->Mesh().size(), 30u);
}

TEST_F(GraphicTest, CanvasGroupAlphaAndMaskReachTheDrawList) {
    RectTransform* panel =
        AddRect(scene.root(), "panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    panel->sceneObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    panel->sceneObject()->AddComponent<RectMask2D>();
    // Centred at 50 and 200 wide, this image reaches 150, past the mask's edge at 100, so it has
    // to be clipped. The other one lies entirely above the mask.
    auto* inside = Add<Image>("inside", {50, 0}, {200, 50}, panel);
    Add<Image>("outside", {0, 400}, {50, 50}, panel);
    inside->SetColor({1, 1, 1, 0.5f});
    DrawList list = Draw();
    ASSERT_EQ(list.items().size(), 1u);  // the one outside the mask is left out
    const DrawList::Item& item = list.items()[0];
    // Group and image alpha multiply: 0.5 × 0.5 × 255 = 63.75, rounded to 64.
    EXPECT_EQ(list.VerticesOf(item)[0].a, 64);
    ASSERT_TRUE(item.material);
    EXPECT_EQ(item.material->shader().effect(), MaterialEffect::Clip);
    const float unit = scene.root()->localScale().x;
    const Vector4 clip = item.material->GetVector(Material::kClipRect);
    EXPECT_NEAR(clip.x, -100 * unit, 1e-4f);
    EXPECT_NEAR(clip.z, 100 * unit, 1e-4f);
}

TEST_F(GraphicTest, TextRichTagsWrapAndBestFit) {
    ASSERT_TRUE(Font::Default())
        << "a font covering Chinese and Latin must be installed (fonts-wqy-microhei)";
    auto* text = Add<Text>("label", {0, 0}, {400, 100});
    text->SetFontSize(40);
    text->SetColor(Color::White());
    text->SetText("<color=#ff0000>R</color><size=80>G</size><b>x</b>");
    const UIMesh& mesh = text->Mesh();
    ASSERT_EQ(mesh.size(), 4u * 6);  // R, G, and a bold x drawn twice
    EXPECT_EQ(mesh[0].color, Color32(255, 0, 0, 255));
    EXPECT_EQ(mesh[6].color, Color32(255, 255, 255, 255));
    const float rHeight = mesh[1].position.y - mesh[0].position.y;
    const float gHeight = mesh[7].position.y - mesh[6].position.y;
    // Size 80 against 40 doubles the height. The tolerance allows for R and G not being equally
    // tall in the font.
    EXPECT_NEAR(gHeight / rHeight, 2, 0.15f);

    text->SetText("<size=oops>not a tag");
    // An invalid size value makes the tag ordinary text: 11 characters of "<size=oops>" plus 7
    // letters. Spaces produce no quads.
    EXPECT_EQ(text->Mesh().size(), 18u * 6);  // every visible character, the tag included

    text->SetText("one two three four five six seven eight nine ten");
    text->SetVerticalOverflow(Text::VerticalWrapMode::Overflow);
    // The mesh is asked for only to run the layout; the line count read next belongs to the latest
    // layout.
    text->Mesh();
    EXPECT_GT(text->lineCount(), 2);
    text->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    text->Mesh();
    EXPECT_EQ(text->lineCount(), 1);
    EXPECT_GT(text->PreferredSize(0), 400);

    text->SetHorizontalOverflow(Text::HorizontalWrapMode::Wrap);
    text->SetVerticalOverflow(Text::VerticalWrapMode::Truncate);
    // Size 40 needs more lines than the height of 100 can hold, so the fitted size must drop below
    // it while staying within the range of 8 to 60.
    text->SetResizeTextForBestFit(true);
    text->SetBestFitRange(8, 60);
    text->Mesh();
    EXPECT_LT(text->fittedFontSize(), 40);
    EXPECT_GE(text->fittedFontSize(), 8);
    const Vector2 used = text->Measure(text->text(), 400);
    EXPECT_LE(used.y, 100.01f);
    // The sentence has 39 letters. Truncate would leave out lines that do not fit, so a full count
    // shows that the fitted size is small enough.
    EXPECT_EQ(text->Mesh().size(), 39u * 6);  // nothing cut off

    text->SetResizeTextForBestFit(false);
    text->SetText("你好世界你好世界你好世界你好世界");  // breaks between any two Chinese characters
    text->SetVerticalOverflow(Text::VerticalWrapMode::Overflow);
    text->Mesh();
    // With best fit off the size is 40 again. Sixteen full-width characters of about 40 units need
    // 640, which is more than 400 but less than two lines' worth.
    EXPECT_EQ(text->lineCount(), 2);
}

TEST_F(GraphicTest, CarriageReturnsTakeNoRoomInALine) {
    ASSERT_TRUE(Font::Default());
    auto* text = Add<Text>("label", {0, 0}, {400, 200});
    text->SetFontSize(40);
    // Centred lines reveal a hidden width: if the carriage return took up room, "ab" would shift
    // sideways and its vertices would differ.
    text->SetAlignment(TextAnchor::UpperCenter);
    text->SetText("ab\ncd");
    // Copied by value, because the same text object builds its next mesh after the change below.
    const UIMesh lf = text->Mesh();
    text->SetText("ab\r\ncd");
    const UIMesh crlf = text->Mesh();
    ASSERT_EQ(crlf.size(), lf.size());  // the carriage return draws nothing
    for (size_t i = 0; i < lf.size(); ++i) EXPECT_EQ(crlf[i].position, lf[i].position) << i;
}
