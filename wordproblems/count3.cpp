// `count3`: five ducks are on the mountain lake; one to five more swim in
// from the left, and the child says how many there are now.

#include <array>
#include <span>

#include "exercise/exercise.h"
#include "exercise/matching.h"
#include "exercise/style.h"
#include "questions/random.h"
#include "platform/services.h"
#include "platform/windowlist.h"
#include "wordproblems/movers.h"

namespace {

constexpr FormRow kForm{"count3", "现在有几只鸭子？", 9585, 7170, colors::Unset, "count3.lake"};


constexpr ControlRow button(const char* name, const char* caption, int top) {
    return rows::graphicalButton(name, caption, 7800, top, 1095, 375, palette::LightCyan);
}

constexpr ControlRow duck(const char* name, int left, int top, unsigned shown = 0) {
    return {.name = name, .kind = Kind::Image, .left = left, .top = top, .width = 750, .height = 375,
            .style = shown, .picture = "count3.duck"};
}

constexpr ControlRow kLayout[] = {
    {.name = "Label1", .kind = Kind::Label, .caption = "现在有几只鸭子？", .left = 1800, .top = 360, .width = 3975,
     .height = 615, .font = typeface::Song24, .fore = palette::Yellow, .style = style::Transparent | style::Center},
    rows::answerBox("output", 5880, 360, 615, 495, typeface::Sans18, palette::Black, palette::LightCyan),
    rows::feedbackLabel("Label2", 1680, 1080, 5055, 615, typeface::Song22),
    button("Command1", "下一题", 360),
    button("Command2", "退出", 960),
    // One step of the swim per frame of the screen, about 16 ms: fast enough
    // to look smooth, slow enough (1.6 s in all) for a child to watch the
    // ducks come in.
    {.name = "Timer1", .kind = Kind::Timer, .interval = 16},
    duck("duck1", 0, 4440, style::Hidden),
    duck("duck2", 0, 4920, style::Hidden),
    duck("duck3", 0, 5280, style::Hidden),
    duck("duck4", 0, 5760, style::Hidden),
    duck("duck5", 0, 6240, style::Hidden),
    duck("Image1", 6720, 4320),
    duck("Image2", 6120, 4920),
    duck("Image6", 7560, 6360),
    duck("Image8", 8280, 4200),
    duck("Image10", 8400, 5280),
    rows::soundPlayer(),
};

// The hundred points come without the chime in this window.
constexpr Conventions kConventions{.soundOnTenth = false};

// A swim is 100 steps of 30 twips: the ducks come to rest at left 3000, well
// short of the five already on the lake.
constexpr int kSwimTicks = 100;
constexpr int kSwimStep = 30;

constexpr std::array<const char*, 5> kSwimmers = {"duck1", "duck2", "duck3", "duck4", "duck5"};

// The swimming ducks shown when 1 to 5 swim in.
constexpr std::array<const char*, 5> kArriving = {"1", "13", "123", "1245", "12345"};

class Count3Window : public Exercise {
public:
    Count3Window() : Exercise(kForm, kLayout, kConventions) {
        answerBox("output", matching::exactText, [this] { return m_newDucks + 5.0; });
        // The timer runs from loading on, also while the window is hidden, so
        // a swim left behind goes on to its end.
        timer("Timer1")->setRun(kSwimTicks, [this] { swimDucks(); });
    }

private:
    // Every showing starts with an empty feedback line and answer box, so a
    // new visit never shows the last visit's praise, nor judges its answer
    // against the new question.
    void newQuestion() override {
        startQuestion();
        timer("Timer1")->startRun();
        for (const char* name : kSwimmers) {
            moveControl(name, 0, designRect(name).top());
            setShown(name, false);
        }
        m_newDucks = services().random->draw(5, 1);
        for (const char* name : movers(kSwimmers, kArriving, m_newDucks))
            setShown(name, true);
    }

    // Hidden ducks swim too, so every duck is always where the swim is.
    void swimDucks() {
        for (const char* name : kSwimmers) {
            const QRect at = designRect(name);
            moveControl(name, at.left() + kSwimStep, at.top());
        }
    }

    int m_newDucks = 0;
};

// `count3`: ducks swim in to join the five on the lake; how many are there now?
const WindowRegistration kWindows{
    {.name = "count3", .make = &makeForm<Count3Window>, .menu = "sum1", .button = "Command2", .caption = "现有几只鸭", .onExit = OnExit::Hide},
};

}  // namespace
