/*
 * Builds the panel layer on the render system first, then puts the panel components on one object
 * that outlives scene loads; the layer lives as long as this object.
 */
#include "app/DeveloperPanels.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "foundation/base/ShowFPS.h"
#include "foundation/panels/AESTest.h"
#include "foundation/panels/DESTest.h"

namespace app {

DeveloperPanels::DeveloperPanels(engine::RenderSystem& render) : layer_(render) {
    engine::SceneObject* panels = engine::SceneObject::Create("DeveloperPanels");
    engine::DontDestroyOnLoad(panels);
    panels->AddComponent<foundation::ShowFPS>();
    panels->AddComponent<foundation::AESTest>();
    panels->AddComponent<foundation::DESTest>();
}

}  // namespace app
