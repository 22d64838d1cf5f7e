#pragma once

#include "engine/ui/label.h"

// The rows of the games service's screens. Their templates are the service's whole catalogue: a row names its id.
namespace platform {

class StandingRow : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;
    /// `best` is 0 if nothing was ever reported.
    virtual void Show(int64_t best) = 0;

    std::string Id;
};

/// Earned ones move to the top of their list.
class AchievementRow final : public StandingRow {
public:
    void Bind(engine::Fields& fields) override;
    void Show(int64_t percent) override;

private:
    std::vector<engine::Ref<engine::SceneObject>> _whenEarned;
    std::vector<engine::Ref<engine::SceneObject>> _untilEarned;
};

class LeaderboardRow final : public StandingRow {
public:
    void Bind(engine::Fields& fields) override;
    void Show(int64_t score) override;

private:
    engine::Ref<engine::Label> _score;
};

} // namespace platform
