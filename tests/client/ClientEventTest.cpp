/*
 * Checks events that are raised through the live client root. A ClientEvent carries only its id as
 * far as these tests see; the listeners are counted in the root's event module, so registering,
 * removing and triggering need a root that has been initialized. The tests record each call in a
 * list and compare whole lists, which fixes both the order and the number of calls. Ids, unlike
 * listeners, go on across a restart of the root.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/ClientEvent.h"
#include "client/EventModule.h"
#include "foundation/json/NumberText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

namespace {

// A screen-like listener whose bound method is registered and removed.
struct Counter {
    std::vector<int> seen;
    void OnEvent(const ClientEvent&, const EventArgs& args) {
        // Expects an int as the first argument: at() throws on an empty list and any_cast on
        // another type.
        seen.push_back(std::any_cast<int>(args.at(0)));
    }
};

struct ClientEventTest : ::testing::Test {
    testing_support::TestEngine test;
    std::vector<std::string> calls;

    // The event module is usable as soon as Init returns, so tests register and trigger without
    // stepping a frame. The empty callback means nobody is told when initialization ends.
    Client* StartClient() {
        Client* client = Client::Create();
        client->Init({});
        return client;
    }
    // The name is captured by value because the parameter is gone by the time the listener runs.
    // Each listener in a test gets its own slot, which together with the fixture's address forms
    // its key.
    EventListener Recording(const std::string& name, int slot) {
        return EventListener::Keyed(
            this, slot, [this, name](const ClientEvent&, const EventArgs&) { calls.push_back(name); });
    }
};

}  // namespace

TEST_F(ClientEventTest, IdsRiseByOneAndSurviveARestartOfTheRoot) {
    // The counter is shared by the whole process and other tests have already moved it, so ids are
    // compared with this reading. Reading uses up no id: the first event gets exactly one more.
    const int before = ClientEvent::EvtID();
    ClientEvent first;
    ClientEvent second;
    EXPECT_EQ(first.ID(), before + 1);
    EXPECT_EQ(second.ID(), before + 2);

    Client* client = StartClient();
    client->Destroy();
    test.StepFrames(1);
    StartClient();
    ClientEvent third;
    EXPECT_EQ(third.ID(), before + 3);
}

TEST_F(ClientEventTest, ListenersRunInRegistrationOrderWithTheSameArguments) {
    StartClient();
    ClientEvent evt;
    std::vector<std::string> seen;
    evt.Register(EventListener::Keyed(this, 1, [&](const ClientEvent& raised, const EventArgs& args) {
        // Comparing addresses shows that the listener receives the event itself and not a copy.
        EXPECT_EQ(&raised, &evt);
        seen.push_back("a:" + std::any_cast<std::string>(args.at(1)));
    }));
    evt.Register(EventListener::Keyed(this, 2, [&](const ClientEvent&, const EventArgs& args) {
        seen.push_back("b:" + foundation::json::number_text::IntegerText(std::any_cast<int>(args.at(0))));
    }));
    evt.Trigger({7, std::string("x")});
    EXPECT_EQ(seen, (std::vector<std::string>{"a:x", "b:7"}));
}

TEST_F(ClientEventTest, TwiceRegisteredRunsTwiceAndRemoveTakesOneOccurrence) {
    Client* client = StartClient();
    ClientEvent evt;
    Counter counter;
    // Two listeners bound to the same object and method are equal, although they were made by
    // separate Bind calls. Removal relies on this, since it looks for an equal listener.
    const EventListener listener = EventListener::Bind(&counter, &Counter::OnEvent);
    evt.Register(listener);
    evt.Register(EventListener::Bind(&counter, &Counter::OnEvent));  // equal to the first
    evt.Trigger({1});
    EXPECT_EQ(counter.seen, (std::vector<int>{1, 1}));

    // Two equal entries are registered and one goes, so the next trigger adds a single 2.
    evt.Remove(listener);
    evt.Trigger({2});
    EXPECT_EQ(counter.seen, (std::vector<int>{1, 1, 2}));

    Counter other;
    // Same method but another object, so it matches nothing and the remaining entry stays.
    evt.Remove(EventListener::Bind(&other, &Counter::OnEvent));  // not registered: no change
    evt.Remove(listener);
    EXPECT_EQ(client->Event->ListenerCount(evt), 0);
    evt.Trigger({3});
    EXPECT_EQ(counter.seen, (std::vector<int>{1, 1, 2}));
}

TEST_F(ClientEventTest, AThrowingListenerIsLoggedAndEndsThatTriggerOnly) {
    StartClient();
    ClientEvent evt;
    evt.Register(Recording("first", 1));
    evt.Register(EventListener::Keyed(this, 2, [this](const ClientEvent&, const EventArgs&) {
        // Recorded before the throw, so the list shows that the listener ran and that "third",
        // after it, did not.
        calls.push_back("second");
        throw std::runtime_error("listener broke");
    }));
    evt.Register(Recording("third", 3));

    testing_support::LogCapture capture;
    EXPECT_NO_THROW(evt.Trigger());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(capture.Contains("listener broke", engine::LogLevel::Exception));

    calls.clear();
    capture.Clear();
    // The failed listener stays registered: the second trigger runs, fails and logs once in just
    // the same way.
    evt.Trigger();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Exception), 1);
}

TEST_F(ClientEventTest, ChangesMadeDuringATriggerTakeEffectFromTheNextOne) {
    StartClient();
    ClientEvent evt;
    // The adder registers another listener on each trigger. The second trigger starts with one
    // "added" in the table and puts in another, yet only one runs, because a trigger works on the
    // listeners it began with.
    evt.Register(EventListener::Keyed(this, 1, [&](const ClientEvent&, const EventArgs&) {
        calls.push_back("adder");
        evt.Register(Recording("added", 2));
    }));
    evt.Trigger();
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
    calls.clear();
    evt.Trigger();
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "added"}));
}

TEST_F(ClientEventTest, WithoutALiveRootOrItsModulesNothingHappens) {
    ClientEvent evt;
    evt.Register(Recording("early", 1));
    evt.Trigger();

    Client* client = Client::Create();  // modules not built yet
    evt.Register(Recording("beforeInit", 2));
    // Neither earlier registration is kept for later: one was made with no root, the other with a
    // root whose event module did not exist yet. The count is therefore 0 once the modules are
    // there.
    client->Init({});
    evt.Trigger();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(client->Event->ListenerCount(evt), 0);

    evt.Register(Recording("live", 3));
    // The listener goes with its root, so the same event finds nothing to call under the next one.
    client->Destroy();
    test.StepFrames(1);
    StartClient();
    evt.Trigger();  // the new root starts with an empty table
    EXPECT_TRUE(calls.empty());
}

TEST_F(ClientEventTest, RemoveAllDropsTheEventsEntry) {
    Client* client = StartClient();
    ClientEvent evt;
    ClientEvent otherEvt;
    evt.Register(Recording("a", 1));
    otherEvt.Register(Recording("b", 2));
    // Clears this event only, and the other one still fires. The module's own RemoveAll below
    // clears the whole table.
    evt.RemoveAll();
    evt.Trigger();
    otherEvt.Trigger();
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
    client->Event->RemoveAll();
    otherEvt.Trigger();
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
}
