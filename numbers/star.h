#pragma once

#include "exercise/exercise.h"

// A window that shows a red star, its image `Image1`, beside the praise of a
// right answer. The tenth right answer of a set brings the hundred points
// instead, without the star.
class StarExercise : public Exercise {
protected:
    StarExercise(const FormRow& form, std::span<const ControlRow> layout, const Conventions& conventions)
        : Exercise(form, layout, conventions) {
        image(QStringLiteral("Image1"));
    }

    void rewarded(bool hundred) override {
        if (!hundred)
            setShown(QStringLiteral("Image1"), true);
    }
    void hideStar() { setShown(QStringLiteral("Image1"), false); }
};
