#pragma once

#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace engine {

// Plays keyed animations on its node and those below it, one named state at a time. Whenever it is enabled the default
// state starts over and its first pose shows at once.
//
// Fields: `states`, `default` (the first state otherwise) and `unscaled`. See "Animations" in docs/content.md.
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    // From its start, unless it is a loop that is already going round. While the animator is not running, this chooses
    // the state that it will be enabled in. An unknown state is an Error.
    void Play(std::string_view state);

    void ReadFields(Fields& fields) override;

private:
    template <class T>
    friend class Ticker;
    struct State;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    const State* FindState(std::string_view name) const;
    void Enter(const State& state);
    void Advance();
    void Show(float moment) const;

    std::vector<State> states;
    const State* defaultState = nullptr;
    const State* wanted = nullptr;
    const State* shown = nullptr;
    bool unscaled = false;

    Scope run; // Ends when the state finishes, is left, or the animator is disabled.
    double time = 0;
    std::size_t nextEvent = 0;
};

}
