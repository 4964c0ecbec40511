/*
 * Builds one panel with many widgets wired to each other, copies it once from a live object and
 * once from a registered template, and checks that the copies use their own parts. An audit, alive
 * for the whole test, watches the copying and collects references that point to the wrong place. A
 * second check walks the finished copies through the widgets' getters. Finally one copied grid is
 * given data, to show that the wiring also works in use.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/CopyAudit.h"

using namespace engine;
using ui_test::AddRect;

namespace {

// Gives all these children the same rectangle arguments, so the calls below show just the tree.
// The wiring under test does not depend on sizes.
RectTransform* Child(Transform* parent, const std::string& name) {
    return AddRect(parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

// One panel holding every widget, each wired to parts of the panel as a screen would be.
SceneObject* BuildEveryWidget(Camera* camera) {
    SceneObject* root = SceneObject::CreateWith<RectTransform>("Panel");
    // The camera is handed in from outside, unlike the parts wired below, which all belong to this
    // panel.
    root->AddComponent<Canvas>()->SetWorldCamera(camera);
    root->AddComponent<CanvasScaler>();
    root->AddComponent<GraphicRaycaster>();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<VerticalLayoutGroup>();
    root->AddComponent<ContentSizeFitter>();
    Transform* panel = root->transform();

    RectTransform* button = Child(panel, "Button");
    // The graphic sits on a child and not on the button's own object, so the reference crosses
    // objects and a copy has to find its own "Face".
    Image* buttonImage = Child(button, "Face")->sceneObject()->AddComponent<Image>();
    button->sceneObject()->AddComponent<Button>()->SetTargetGraphic(buttonImage);
    Child(button, "Label")->sceneObject()->AddComponent<Text>()->SetText("OK");
    button->sceneObject()->AddComponent<LayoutElement>();
    buttonImage->sceneObject()->AddComponent<Outline>();
    buttonImage->sceneObject()->AddComponent<Shadow>();

    RectTransform* toggles = Child(panel, "Toggles");
    toggles->sceneObject()->AddComponent<HorizontalLayoutGroup>();
    // Both toggles share this group, which sits on their parent. In a copy they must both point to
    // the copied group.
    auto* group = toggles->sceneObject()->AddComponent<ToggleGroup>();
    for (const char* name : {"A", "B"}) {
        RectTransform* rect = Child(toggles, name);
        auto* toggle = rect->sceneObject()->AddComponent<Toggle>();
        Image* check = Child(rect, "Check")->sceneObject()->AddComponent<Image>();
        toggle->SetTargetGraphic(check);
        // One image takes both roles, so two references lead to the same component.
        toggle->SetGraphic(check);
        toggle->SetGroup(group);
    }

    RectTransform* slider = Child(panel, "Slider");
    auto* sliderWidget = slider->sceneObject()->AddComponent<Slider>();
    sliderWidget->SetFillRect(Child(slider, "Fill"));
    RectTransform* handle = Child(slider, "Handle");
    // The slider refers to the handle twice, by its rect here and by the image on it in the next
    // call, and both must lead to one copied object.
    sliderWidget->SetHandleRect(handle);
    sliderWidget->SetTargetGraphic(handle->sceneObject()->AddComponent<Image>());

    RectTransform* scrollbar = Child(panel, "Scrollbar");
    auto* bar = scrollbar->sceneObject()->AddComponent<Scrollbar>();
    RectTransform* barHandle = Child(scrollbar, "Handle");
    bar->SetHandleRect(barHandle);
    // A RawImage in place of an Image, so a target graphic of another type is covered too.
    bar->SetTargetGraphic(barHandle->sceneObject()->AddComponent<RawImage>());

    RectTransform* field = Child(panel, "Field");
    field->sceneObject()->AddComponent<Image>();
    auto* input = field->sceneObject()->AddComponent<InputField>();
    // The text and the hint are separate children with a Text each, so mixing them up in a copy is
    // possible. The content is set once both are connected.
    input->SetTextComponent(Child(field, "Text")->sceneObject()->AddComponent<Text>());
    input->SetPlaceholder(Child(field, "Hint")->sceneObject()->AddComponent<Text>());
    input->SetText("typed");

    RectTransform* view = Child(panel, "List");
    view->sceneObject()->AddComponent<Image>();
    view->sceneObject()->AddComponent<RectMask2D>();
    RectTransform* viewport = Child(view, "Viewport");
    // The content lies two levels below the object that carries the ScrollRect, so its reference
    // reaches deeper than a direct child.
    RectTransform* content = AddRect(viewport, "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    content->sceneObject()->AddComponent<GridLayoutGroup>();
    auto* scroll = view->sceneObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    SceneObject* cell = Child(view, "Cell")->sceneObject();
    cell->AddComponent<Image>();
    // The cell is a pattern for the grid and not an entry of the list, so it is switched off and
    // kept beside the viewport, outside the content.
    cell->SetActive(false);
    auto* grid = view->sceneObject()->AddComponent<RecyclingGridView>();
    // The grid refers to a component on its own object and to an object below it, so both kinds of
    // reference are copied.
    grid->SetScrollRect(scroll);
    grid->SetCellTemplate(cell);
    grid->SetLayout({.cellSize = {100, 100}, .columns = 2});

    // The engine's other components, in one world-space prop beside the panel.
    SceneObject* prop = SceneObject::Create("Prop");
    prop->transform()->SetParent(panel, false);
    prop->AddComponent<SpriteRenderer>();
    prop->AddComponent<Rigidbody2D>();
    prop->AddComponent<BoxCollider2D>();
    prop->AddComponent<AudioSource>();
    // A child of the prop, which puts these components one level deeper in the tree to be copied.
    SceneObject* extras = SceneObject::Create("Extras");
    extras->transform()->SetParent(prop->transform(), false);
    extras->AddComponent<CircleCollider2D>();
    extras->AddComponent<TextMesh>();
    extras->AddComponent<ParticleSystem>();
    extras->AddComponent<MeshFilter>();
    extras->AddComponent<MeshRenderer>();
    extras->AddComponent<Camera>();
    return root;
}

// The copy's wiring, widget by widget: each part a widget drives lies in `root`'s tree.
void ExpectWiredInside(SceneObject* root) {
    // ASSERT_NE leaves just this lambda, so a missing part is reported and the remaining parts are
    // still checked.
    auto inside = [root](const Component* part) {
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(part->transform()->IsChildOf(root->transform())) << part->ToString();
    };
    // Searching by the base type reaches the different widgets that have a target graphic in one
    // loop.
    for (auto* selectable : root->GetComponentsInChildren<Selectable>(true)) inside(selectable->targetGraphic());
    for (auto* toggle : root->GetComponentsInChildren<Toggle>(true)) {
        inside(toggle->graphic());
        inside(toggle->group());
    }
    // The tree must contain a ScrollRect and an InputField, since both results are used directly.
    auto* scroll = root->GetComponentInChildren<ScrollRect>(true);
    inside(scroll->content());
    inside(scroll->viewport());
    inside(root->GetComponentInChildren<InputField>(true)->textComponent());
}

struct CopyTest : ::testing::Test {
    ui_test::UiScene scene;
    // Declared after the scene, so it starts once the scene exists and is gone before the scene is
    // torn down.
    testing_support::CopyAudit audit;
};

}  // namespace

// A copied panel drives its own parts: its button tints its own image, its scroll view scrolls
// its own content, its grid makes cells from its own template; nothing of the copy names the
// original or the template store.
TEST_F(CopyTest, CopiesOfEveryWidgetReferOnlyToThemselves) {
    // Fetched before any panel is built, because each panel brings a Camera component of its own.
    Camera* camera = Camera::main();
    Resources::RegisterTemplate("Tests/EveryWidget", [camera] { return BuildEveryWidget(camera); });
    SceneObject* live = BuildEveryWidget(camera);
    live->transform()->SetParent(scene.canvas->transform(), false);
    // Lets the live panel run for two frames, so the first copy is taken from widgets already in
    // use and the second from a template.
    scene.test.StepFrames(2);

    SceneObject* fromLive = Instantiate(live, scene.canvas->transform());
    SceneObject* fromTemplate = Instantiate(Resources::LoadTemplate("Tests/EveryWidget"), scene.canvas->transform());
    scene.test.StepFrames(2);

    // A lower bound, since the grids may copy cells as well. Together with the reference count it
    // keeps the empty fault list below from passing just because the audit saw nothing.
    EXPECT_GE(audit.copiesSeen(), 2);
    EXPECT_GT(audit.referencesSeen(), 15);
    // Comparing with an empty list, and not checking its size, makes a failure print the faults
    // themselves.
    EXPECT_EQ(audit.faults(), std::vector<std::string>{});
    ExpectWiredInside(fromLive);
    ExpectWiredInside(fromTemplate);

    // Behaviour, not only wiring: the copy's grid filled its own content with cells.
    auto* grid = fromTemplate->GetComponentInChildren<RecyclingGridView>();
    ASSERT_NE(grid, nullptr);
    grid->SetDataCount(6);
    scene.test.StepFrames(1);
    // Six entries in two columns make three rows, but the grid recycles cells, so the test asks
    // for some live cells and not for six.
    EXPECT_GT(grid->aliveCellCount(), 0);
    SceneObject* cell = grid->CellAt(0);
    ASSERT_NE(cell, nullptr);
        // The cell must hang under the copy's own content. A grid still tied to the template's
        // scroll view would put it elsewhere.
        EXPECT_EQ(cell->transform()->parent(), fromTemplate->GetComponentInChildren<ScrollRect>()->content());
}
