/*
 * Builds the start scene and the empty scene, and registers them with the screens' templates. Each
 * scene makes its own camera, while the canvases for toasts and menu are kept across loads and
 * pick up the current camera through MenuCanvasCamera. Loading the start scene only sets the
 * objects up: the start-up itself runs in ModMenu::Start, which also shows the loading screen
 * built here.
 */
#include "screens/menu/MenuScene.h"

#include "client/screenkit/ClientScreens.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/base/CommonPlayerSetting.h"
#include "game/core/GameModel.h"
#include "game/core/LoadingBehaviour.h"
#include "screens/guide/Guides.h"
#include "screens/kit/AlphaBG.h"
#include "screens/main/MainBoardTemplate.h"
#include "screens/menu/MenuCanvasCamera.h"
#include "screens/menu/MenuRootBack.h"
#include "screens/menu/ModMenu.h"
#include "screens/menu/ScreenParts.h"
#include "screens/settings/SettingDialogTemplate.h"
#include "screens/shop/ShopBoardTemplate.h"
#include "screens/signin/DailySign.h"
#include "screens/signin/DailySignTemplate.h"
#include "screens/topbar/TopPanelTemplate.h"
#include "ui/stack/ModTip.h"
#include "ui/widgets/KeptWidgets.h"

namespace screens {
namespace {

using engine::RectTransform;
using engine::SceneObject;
using namespace parts;

// The orthographic size is half the visible height: 9.6 * 2 * 100 = 1920.
constexpr float kOrthographicSize = 9.6f;  // 1920 canvas units at 100 per world unit
constexpr int kMenuOrder = 200;             // the menu layer's canvas, over the play scene's HUD (100)
constexpr int kTipOrder = 31000;            // the toasts, over every screen

// The scene's camera; the kept canvases face it while the scene is loaded.
void AddSceneCamera() {
    SceneObject* object = SceneObject::Create("Main Camera");
    object->SetTag("MainCamera");
    // Set back from the plane z = 0, so what lies on that plane is in front of the camera.
    object->transform()->SetPosition({0, 0, -10});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(kOrthographicSize);
    camera->SetBackgroundColor(kNight);
}

// Makes a root canvas that outlives scene loads. A higher order is drawn over a lower one, and the
// reference resolution is what the sizes in the templates count on.
engine::Canvas* AddKeptCanvas(const char* name, int order) {
    SceneObject* object = SceneObject::CreateWith<RectTransform>(name);
    engine::DontDestroyOnLoad(object);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(order);
    object->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1080, 1920});
    object->AddComponent<engine::GraphicRaycaster>();
    object->AddComponent<MenuCanvasCamera>();
    return canvas;
}

// The loading screen shown while the client services start: the title over the night sky.
SceneObject* BuildLoading(RectTransform* parent) {
    RectTransform* loading = AddFill(parent, "Loading");
    AddImage(loading, nullptr, kNight);
    AddLabel(AddRect(loading, "title", {.position = {0, 120}, .size = {900, 160}}), "BRICKFIELD", 110, kGold);
    AddLabel(AddRect(loading, "dots", {.position = {0, -40}, .size = {600, 80}}), "· · ·", 64, kMutedInk);
    // Starts hidden; ModMenu::Start shows it and ModMenu::OnClientStarted hides it.
    loading->sceneObject()->SetActive(false);
    return loading->sceneObject();
}

void BuildMenuScene() {
    AddSceneCamera();
    SceneObject::Create("PlayerSetting")->AddComponent<foundation::CommonPlayerSetting>();
    // This and the next three objects are made only if there is none yet, so building the scene
    // doesn't add a second one beside an existing instance.
    if (!GameModel::Ins()) SceneObject::Create("GameModel")->AddComponent<GameModel>();
    if (!LoadingBehaviour::Ins()) SceneObject::Create("LoadingBehaviour")->AddComponent<LoadingBehaviour>();
    if (!DailySign::Ins()) {
        SceneObject* sign = SceneObject::Create("DailySign");
        engine::DontDestroyOnLoad(sign);  // the dialog opens over "Temp" too
        sign->AddComponent<DailySign>();
    }
    if (!engine::EventSystem::current()) {
        SceneObject* events = SceneObject::Create("EventSystem");
        // "Temp" builds nothing but a camera, so the event system has to be carried over for the
        // kept screens to receive input there.
        engine::DontDestroyOnLoad(events);
        events->AddComponent<engine::EventSystem>();
    }

    engine::Canvas* tips = AddKeptCanvas("ModTip", kTipOrder);
    tips->sceneObject()->AddComponent<ui::ModTip>();

    engine::Canvas* canvas = AddKeptCanvas("ModMenu", kMenuOrder);
    SceneObject* loading = BuildLoading(canvas->rectTransform());
    ui::KeptWidgets::Attach(*canvas->rectTransform());
    canvas->sceneObject()->AddComponent<MenuRootBack>();
    auto* menu = canvas->sceneObject()->AddComponent<ModMenu>();
    // Set once the component has been added, so ModMenu::Awake can't count on it; Start is the
    // first to read it.
    menu->goLoading = loading;
}

}  // namespace

// Has to run before the first scene is loaded. The templates go in ahead of the scenes, so a
// screen opened by path from a scene finds its builder.
void RegisterMenuScenes() {
    ui::RegisterWidgetTemplates();
    RegisterMainBoardTemplate();
    RegisterTopPanelTemplates();
    RegisterClientScreens();
    RegisterAlphaBG();
    RegisterShopBoardTemplate();
    RegisterSettingDialogTemplate();
    RegisterDailySignTemplate();
    RegisterGuides();
    engine::SceneManager::Register("Menu", BuildMenuScene);
    // The camera function is the whole builder of this scene; what else is on screen there was
    // kept from before.
    engine::SceneManager::Register("Temp", AddSceneCamera);
}

}  // namespace screens
