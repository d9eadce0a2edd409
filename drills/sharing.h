#pragma once

#include <array>
#include <memory>

#include "exercise/exercise.h"

// Sharing things out equally: the child may drag them one at a time from the
// source box to the shares (baskets or rabbits), then types how many each
// share gets. `divide1` shares apples among three baskets, `divide3` radishes
// between two rabbits.
struct SharingSetup {
    FormRow form;
    std::span<const ControlRow> layout;  // a window's static table
    Conventions conventions;
    int shares;                // how many baskets or rabbits
    int largestShare;          // a share holds 1 to this many
    const char* source;        // the box the things are dragged from
    const char* thing;         // the store image holding the picture of one thing
    int perLine;               // things on one line of the source box
    int left, top;             // where the first thing of the source box stands
    std::array<const char*, 3> targets;
    bool targetsAreBaskets;    // baskets change picture; rabbit boxes are painted
    const char* sentenceGap;   // text between the total and the answer
};

class SharingDrill : public Exercise {
public:
    explicit SharingDrill(const SharingSetup& setup);

    int answer() const { return m_answer; }
    int thingsLeft() const { return m_left; }
    int shareCount(int k) const { return m_counts[k]; }
    QString sentence() const override;

private:
    void newQuestion() override;
    void moveOneThing(int k);
    void paintSource();
    void showShare(int k);
    void rewarded(bool hundred) override;

    const SharingSetup m_setup;
    int m_answer = 0;
    int m_total = 0;
    int m_left = 0;
    std::array<int, 3> m_counts{};
};
