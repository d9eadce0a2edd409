#pragma once

#include "exercise/exercise.h"

// A window that shows a red star, its image `Image1`, beside the praise of a
// right answer. The tenth right answer of a set brings the hundred points
// instead, without the star.
class StarExercise : public Exercise {
protected:
    using Exercise::Exercise;

    // Enter in `box` judges its text like an answer box and shows the star
    // with every counted right answer but the tenth.
    void starredAnswerBox(const char* box, Rule rule, std::function<double()> expected);
    void hideStar() { setShown(QStringLiteral("Image1"), false); }
};
