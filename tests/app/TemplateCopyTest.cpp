#include <gtest/gtest.h>

#include "app/Options.h"
#include "app/Scenes.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Random.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenSystem.h"
#include "tests/support/CopyAudit.h"
#include "tests/support/TestEngine.h"

// Every template the program registers, once the play scene of each mode has run (it registers
// the launcher's templates), copies into a tree that names neither its template nor any other
// template object but a template's root.
TEST(TemplateCopyTest, CopiesOfEveryRegisteredTemplateReferOnlyToThemselves) {
    for (GameType mode : {GameType::Classic, GameType::Gravity}) {
        testing_support::TestEngine test;
        engine::TweenSystem tweens(test.engine());
        engine::Random::InitState(1);
        app::Options options;
        options.mode = mode;
        app::RegisterScenes(options);
        ASSERT_TRUE(engine::SceneManager::LoadSceneAsync("Game"));
        test.StepFrames(30);

        testing_support::CopyAudit audit;
        engine::SceneObject* holder = engine::SceneObject::Create("holder");
        holder->SetActive(false);  // the copies run no hooks: only their references are looked at
        const std::vector<std::string> paths = engine::Resources::TemplatePaths();
        ASSERT_GT(paths.size(), 10u);
        for (const std::string& path : paths) {
            engine::SceneObject* original = engine::Resources::LoadTemplate(path);
            ASSERT_NE(original, nullptr) << path;
            EXPECT_NE(engine::Instantiate(original, holder->transform()), nullptr) << path;
        }
        // And the live play scene's own trees, as a screen would copy a part of it.
        std::vector<engine::SceneObject*> roots;  // taken first: copying adds objects
        for (const auto& object : test.engine().world().objects())
            if (object.get() != holder && !object->transform()->parent() && !object->IsDestroyed())
                roots.push_back(object.get());
        for (engine::SceneObject* root : roots) engine::Instantiate(root, holder->transform());
        EXPECT_GE(audit.copiesSeen(), static_cast<int>(paths.size()));
        EXPECT_EQ(audit.faults(), std::vector<std::string>{});
    }
}
