/*
 * Pins down what events, actions and refs do when handlers change them, or when objects die, in
 * the middle of a call. Small listeners add up what they hear, so the totals show who was called
 * and how often.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Ear : Trackable {
    int Heard = 0;
    void Hear(int amount) { Heard += amount; }
    void Twitch() { Heard += 100; }
};

TEST(Events, AHandlerIsItsObjectAndMethod) {
    Event<int> event;
    Ear left, right;
    // Adding the same pair twice counts once. The left ear gets 1 + 100, then 100 after Hear is
    // removed, making 201; counted twice it would be 202. Removing a pair that was never added
    // does nothing.
    for (Ear* ear : {&left, &left, &right})
        event.Add(ear, &Ear::Hear);
    event.Add(&left, &Ear::Twitch);
    event.Raise(1);
    event.Remove(&left, &Ear::Hear);
    event.Remove(&right, &Ear::Twitch);
    event.Raise(1);
    EXPECT_EQ(left.Heard, 201);
    EXPECT_EQ(right.Heard, 2);
}

// The first raise still reaches the removed ear and not yet the added one; the second does the
// reverse.
TEST(Events, ChangesMadeByAHandlerCountFromTheNextRaise) {
    Event<int> event;
    Ear meddler, removed, added;
    event.Add(&meddler, [&] {
        event.Remove(&removed, &Ear::Hear);
        event.Add(&added, &Ear::Hear);
    });
    event.Add(&removed, &Ear::Hear);
    event.Raise(1);
    event.Raise(10);
    EXPECT_EQ(removed.Heard, 1);
    EXPECT_EQ(added.Heard, 10);
}

TEST(Events, AHandlerMayDestroyALaterListenerAndTheEventItself) {
    auto event = std::make_unique<Event<int>>();
    auto doomed = std::make_unique<Ear>();
    Ear killer, last;
    // Outlives the event it subscribed to, so its destructor must cope with the event being gone.
    Subscriptions subscriptions;
    event->Add(&killer, [&] {
        doomed.reset();
        event.reset();
    });
    event->Add(doomed.get(), &Ear::Hear);
    subscriptions.Add(*event, {&last, &Ear::Hear});
    event->Raise(1);
    EXPECT_EQ(last.Heard, 1);
}

TEST(Actions, OneMayReplaceItselfWhileItRuns) {
    Ear owner;
    std::string said;
    Action<> action;
    // The lambda reads its captured string after clearing the action that holds it, so the running
    // call must keep the captures alive. Forty characters exceed the usual inline buffer of a
    // string. The second call finds the action empty and does nothing.
    action = {&owner, [&, word = std::string(40, 'x')] {
                  action = nullptr;
                  said = word;
              }};
    action();
    action();
    EXPECT_EQ(said.size(), 40u);
}

TEST(Refs, StayEmptyWhenTheirTargetsPlaceIsReused) {
    std::optional<Ear> ear(std::in_place);
    const Ref<Ear> ref(*ear);
    // Destroys the ear and builds another at the same address, so comparing addresses could not
    // tell them apart.
    ear.emplace();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref, nullptr);
    EXPECT_THROW(ref->Twitch(), EmptyRefError);
}

} // namespace
} // namespace engine
