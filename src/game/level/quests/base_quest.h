#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// A small goal within a run. Content authors one for each quest of a day, and `QuestsManager` plays copies of them,
/// which it shares with whatever shows them.
class BaseQuest : public Settings, public std::enable_shared_from_this<BaseQuest> {
public:
    void Bind(Fields& fields) override;

    /// Of one that has not been started.
    virtual std::shared_ptr<BaseQuest> Copy() const = 0;
    /// In the player's language, and without the counter.
    virtual std::string GetDescription() const { return {}; }
    /// Listens to what counts, and places what the quest needs.
    virtual void OnStarted() {}
    /// Undoes `OnStarted`, whether or not the quest was completed.
    virtual void OnEnded() {}

    /// Progress. It raises one of the two events.
    void OnEvent(int count);

    Event<BaseQuest&> OnQuestCompleted;
    Event<BaseQuest&> OnQuestCounterUpdate; ///< While `Count` stays below `MaxCount`.
    int Count = 0;
    int MaxCount = 0;
    QuestIconTypeId IconTypeId = QuestIconTypeId::None;
    int Reward = 0; ///< Hard currency.
};

/// Gives a kind of quest its `Copy`.
template <class Kind, class Base = BaseQuest>
class QuestKind : public Base {
public:
    std::shared_ptr<BaseQuest> Copy() const final { return std::make_shared<Kind>(static_cast<const Kind&>(*this)); }
};

} // namespace game
