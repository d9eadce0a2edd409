#pragma once

#include <array>
#include <span>

#include "comparing/comparison.h"
#include "exercise/exercise.h"

// Two groups of pictures, each of 1 to `largest` things. The child first
// clicks the group asked for (the larger in `contrast`, the smaller in
// `comp5`), which shows the box for the difference, then types it; or, when
// both groups are the same size, clicks "或一样多？", which answers on its own.
//
// Both windows name their controls alike: `Label2` the question for the
// difference, `output` its box, `Label4` "或一样多？".
struct GroupSetup {
    FormRow form;
    std::span<const ControlRow> layout;
    Conventions conventions;
    Wanted wanted;
    int largest;
    std::array<const char*, 2> groups;  // the controls clicked to choose the first or the second group
    Exercise::Rule rule;                // how the typed difference is judged
};

class GroupChoice : public Exercise {
public:
    int count(int group) const { return m_counts[group]; }
    int answer() const { return m_answer; }

protected:
    explicit GroupChoice(const GroupSetup& setup);

    // Shows the groups of the new question, in place of the last ones.
    virtual void showGroups() = 0;

private:
    void newQuestion() final;
    void chooseGroup(int group);
    void chooseEqual();

    const GroupSetup m_setup;
    std::array<int, 2> m_counts{};
    int m_answer = 0;
};
