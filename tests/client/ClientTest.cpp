/*
 * Checks the life of the client root: creation, the chained start of its modules, the completion
 * callback and the teardown. Init hands each module a continuation that starts the next one, so
 * one module can finish at once or hold back the rest. When the chain is through, the host answers
 * over the following frames; then the modules get Ready, and the callback runs last. The step
 * modules write to one shared log, and the tests compare it to see order and nesting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/EventModule.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

namespace {

// AddModule creates the modules without arguments, so they reach the log through this pointer.
// SetUp points it at the current test's list before a module can write.
std::vector<std::string>* moduleLog = nullptr;

// A module that logs its steps; it either lets the next one start at once or keeps the continuation.
class StepModule : public BaseModule {
public:
    // Has to be called before the client's Init, which already uses both the name and the choice.
    void Setup(std::string name, bool finishesAtOnce) {
        name_ = std::move(name);
        finishesAtOnce_ = finishesAtOnce;
    }
    void Init(std::function<void()> cb) override {
        moduleLog->push_back(name_ + ".Init");
        // Calling cb here starts the following module inside this Init, so its lines land between
        // this module's "Init" and "Init returned".
        if (finishesAtOnce_)
            cb();
        else
            pending = std::move(cb);
        moduleLog->push_back(name_ + ".Init returned");
    }
    void Ready() override { moduleLog->push_back(name_ + ".Ready"); }
    void Destroy() override { moduleLog->push_back(name_ + ".Destroy"); }

    // Empty until Init has run with finishesAtOnce_ off. The test then calls it to let the chain
    // go on.
    std::function<void()> pending;

private:
    std::string name_;
    bool finishesAtOnce_ = true;
};

// Two separate types with the same behaviour, so that AddModule can be given a different type for
// each place in the chain.
class HostModule : public StepModule {};
class LaterModule : public StepModule {};

// A module that is a scene component on the client's object.
class ComponentModule : public engine::Behaviour, public BaseModule {
public:
    // Continues at once, so this module never holds up the start.
    void Init(std::function<void()> cb) override {
        moduleLog->push_back("component.Init");
        cb();
    }
    void Ready() override { moduleLog->push_back("component.Ready"); }
    void Destroy() override { moduleLog->push_back("component.Destroy"); }
};

struct ClientTest : ::testing::Test {
    // Declared before the engine and so destroyed after it: modules that end during the engine's
    // teardown can still write here.
    std::vector<std::string> log;
    testing_support::TestEngine test;
    void SetUp() override { moduleLog = &log; }
};

}  // namespace

TEST_F(ClientTest, CreateMakesTheKeptLiveRootWithoutModules) {
    Client* client = Client::Create();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(Client::Ins(), client);
    EXPECT_EQ(client->sceneObject()->name(), "Client");
    EXPECT_EQ(client->Event, nullptr);
    EXPECT_FALSE(Client::IsInited());

    engine::SceneManager::Register("Next", [] {});
    // Loading another scene must leave the root alive, as the same pointer is expected a frame
    // later.
    engine::SceneManager::LoadSceneAsync("Next");
    test.StepFrames(1);
    EXPECT_EQ(Client::Ins(), client);
}

TEST_F(ClientTest, ModulesFinishingAtOnceStartInsideInitAndTheRestFollowsTheHostsAnswer) {
    testing_support::LogCapture capture;
    Client* client = Client::Create();
    client->AddModule<HostModule>()->Setup("host", true);
    client->AddModule<LaterModule>()->Setup("later", true);
    // Starts as true, so only a callback that really ran and saw an uninitialized client can turn
    // it to false.
    bool initedInsideCallback = true;
    client->Init([&] {
        log.push_back("cb");
        initedInsideCallback = Client::IsInited();
    });
    ASSERT_NE(client->Native, nullptr);
    ASSERT_NE(client->Event, nullptr);
    // The two above, then the eight modules in their start order.
    EXPECT_EQ(client->modList().size(), 10u);
    // Each module starts inside the previous one's Init; the bridge then waits for "init".
    EXPECT_EQ(log, (std::vector<std::string>{"host.Init", "later.Init", "later.Init returned", "host.Init returned"}));
    EXPECT_FALSE(Client::IsInited());

    log.clear();
    test.StepFrames(2);  // the host answers one frame later, the bridge delivers one frame after that
    EXPECT_EQ(log, (std::vector<std::string>{"host.Ready", "later.Ready", "cb"}));
    EXPECT_TRUE(Client::IsInited());
    // The client counts as initialized only after its callback has returned, so code in the
    // callback can't rely on IsInited.
    EXPECT_FALSE(initedInsideCallback);
    EXPECT_TRUE(capture.Contains("客户端开始初始化"));
    EXPECT_TRUE(capture.Contains("客户端初始化结束"));
}

TEST_F(ClientTest, AWaitingModuleHoldsBackTheRestUntilItsContinuationRuns) {
    Client* client = Client::Create();
    auto* host = client->AddModule<HostModule>();
    host->Setup("host", false);
    client->AddModule<LaterModule>()->Setup("later", true);
    int callbacks = 0;
    client->Init([&] { ++callbacks; });
    // Three frames are more than the two a free start needs, so the missing Ready lines show that
    // the chain is held and not just slow.
    test.StepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"host.Init", "host.Init returned"}));
    EXPECT_FALSE(Client::IsInited());
    EXPECT_EQ(callbacks, 0);

    log.clear();
    // The rest of the chain runs inside this call, and two more frames bring the host's answer, as
    // in a start without a wait.
    host->pending();
    EXPECT_EQ(log, (std::vector<std::string>{"later.Init", "later.Init returned"}));
    test.StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"later.Init", "later.Init returned", "host.Ready", "later.Ready"}));
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(Client::IsInited());
}

TEST_F(ClientTest, WithOnlyTheExistingModulesTheCompletionStillRuns) {
    Client* client = Client::Create();
    bool done = false;
    client->Init([&] { done = true; });
    test.StepFrames(2);
    EXPECT_TRUE(done);
    EXPECT_TRUE(client->Inited());
}

// A module whose destroy step fails.
class FailingModule : public StepModule {
public:
    // Overrides the logging version as well, so this module leaves no "Destroy" line of its own.
    void Destroy() override { throw std::runtime_error("destroy failed"); }
};

TEST_F(ClientTest, AFailingDestroyStepStillEndsTheOtherModulesAndClearsTheRoot) {
    testing_support::LogCapture capture;
    Client* client = Client::Create();
    // Added ahead of the host module, so the failure comes before the host's turn; "host.Destroy"
    // in the log then proves that the loop went on.
    client->AddModule<FailingModule>()->Setup("failing", true);
    client->AddModule<HostModule>()->Setup("host", true);
    client->Init({});
    log.clear();
    client->Destroy();
    test.StepFrames(1);
    EXPECT_EQ(Client::Ins(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"host.Destroy"}));
    EXPECT_TRUE(capture.Contains("destroy failed", engine::LogLevel::Error));
    // The failed step may not leave the old root registered, or a new one could not take its
    // place.
    Client* next = Client::Create();
    EXPECT_EQ(Client::Ins(), next);
}

TEST_F(ClientTest, DestroyEndsEveryModuleInOrderAndClearsTheRoot) {
    Client* client = Client::Create();
    client->AddModule<HostModule>()->Setup("host", true);
    client->AddModule<ComponentModule>();
    client->Init({});
    // A module that is also a Behaviour is attached to the client's object, where GetComponent
    // finds it like any other component.
    EXPECT_NE(client->sceneObject()->GetComponent<ComponentModule>(), nullptr);
    log.clear();
    client->Destroy();
    // The root stops being the current one as soon as Destroy returns, before a frame has passed.
    // The modules' own steps are checked one frame later.
    EXPECT_EQ(Client::Ins(), nullptr);
    EXPECT_FALSE(Client::IsInited());
    test.StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"host.Destroy", "component.Destroy"}));
}

TEST_F(ClientTest, ARootDestroyedWhileAModuleWaitsStartsNothingMore) {
    Client* client = Client::Create();
    auto* host = client->AddModule<HostModule>();
    host->Setup("host", false);
    client->AddModule<LaterModule>()->Setup("later", true);
    bool done = false;
    client->Init([&] { done = true; });
    // The continuation is copied out now, because the module that owns it may be gone after the
    // root is destroyed.
    std::function<void()> pending = host->pending;
    client->Destroy();
    test.StepFrames(1);
    log.clear();
    // The late call must notice that its root has gone. If it went on, "later.Init" would appear
    // in the log, which was cleared of the teardown's lines just before.
    pending();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(done);
}

TEST_F(ClientTest, ANewRootReplacesADestroyedOne) {
    Client* first = Client::Create();
    first->Init({});
    first->Destroy();
    test.StepFrames(1);
    Client* second = Client::Create();
    EXPECT_EQ(Client::Ins(), second);
    // The first root had been through Init, and none of that state may carry over to the second,
    // which has only been created.
    EXPECT_FALSE(Client::IsInited());
}
