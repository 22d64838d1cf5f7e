#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The running components of one kind, for the system that steps them. Each joins in its enable hook, and drops out
/// by itself once it is disabled or destroyed.
template <class T>
class Roster {
public:
    void Add(T& member) {
        if (std::ranges::find(_members, member.GetIdentity(), &Ref<T>::GetIdentity) == _members.end())
            _members.emplace_back(member);
    }

    /// `visit` may enable and disable members; those that join are visited too. What it throws is logged.
    template <class F>
    void ForEach(std::string_view where, F visit) {
        bool hasGaps = false;
        for (size_t i = 0; i < _members.size(); ++i) {
            if (IsGone(_members[i]))
                hasGaps = true;
            else
                Guarded(where, [&] { std::invoke(visit, *_members[i]); });
        }
        if (hasGaps)
            std::erase_if(_members, IsGone);
    }

private:
    static bool IsGone(const Ref<T>& member) { return !member || !member->IsRunning(); }

    std::vector<Ref<T>> _members;
};

} // namespace engine
