// `boat`: nine boats on the sea, one of them further off near the horizon;
// one to five of them row off to the left while the child works out how many
// stay.

#include <QLineEdit>
#include <algorithm>
#include <array>
#include <span>

#include "exercise/exercise.h"
#include "exercise/matching.h"
#include "exercise/style.h"
#include "questions/random.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "platform/windowlist.h"
#include "wordproblems/movers.h"

namespace {

constexpr FormRow kForm{"boat", "剩下几只船？", 9000, 5940, colors::Unset, "boat.sea"};


constexpr ControlRow button(const char* name, const char* caption, int top) {
    return rows::graphicalButton(name, caption, 7560, top, 1095, 375, palette::LightBlue);
}

constexpr ControlRow outlined(ControlRow row) {
    row.style |= style::Outlined;
    return row;
}

constexpr ControlRow boat(const char* name, int left, int top) {
    return {.name = name, .kind = Kind::Image, .left = left, .top = top, .width = 1350, .height = 810,
            .picture = "boat.rowing"};
}

constexpr ControlRow kLayout[] = {
    {.name = "Label1", .kind = Kind::Label, .left = 1800, .top = 360, .width = 3855, .height = 975,
     .font = typeface::Song18, .fore = palette::Yellow,
     .style = style::Transparent | style::Center | style::WordWrap},
    rows::answerBox("output", 5760, 600, 615, 495, typeface::Sans18, palette::Blue, palette::LightBlue),
    // The red feedback stands on the hazy sky near the horizon.
    outlined(rows::feedbackLabel("Label2", 2160, 1440, 4095, 615)),
    button("Command1", "下一题", 360),
    button("Command2", "退出", 1080),
    // Every boat stands clear of the others, and a boat that sails never
    // passes over one that stays: boat2 keeps a row of its own, and boat5
    // sails in another row than boat4's.
    boat("boat1", 720, 2340),
    boat("boat2", 720, 4920),
    boat("boat3", 2280, 3200),
    boat("boat4", 2400, 4060),
    boat("boat5", 4080, 3200),
    boat("Image3", 6240, 2340),
    boat("Image5", 7560, 3200),
    boat("Image6", 6240, 4920),
    {.name = "Timer1", .kind = Kind::Timer, .interval = 20},
    rows::soundPlayer(),
};

constexpr Conventions kConventions{};

// The ninth boat, further off near the horizon: drawn on the window, where
// it is counted like the others, two thirds of a near boat's size.
constexpr const char* kFarBoat = "boat.far";
constexpr int kFarBoatLeft = 6390, kFarBoatTop = 1845;

// A sail is 180 steps of 30 twips: 5400 twips, which takes every sailing
// boat past the layout's left edge. In full screen, where the sea goes on
// beside the layout, the boats sail on until what is drawn of them has left
// the window too. The boat picture's last two pixels on the right (30 twips)
// are empty.
constexpr int kSailTicks = 180;
constexpr int kBoatStep = 30;
constexpr int kBoatWidth = 1350;
constexpr int kBoatEmptyRight = 30;

constexpr std::array<const char*, 5> kBoats = {"boat1", "boat2", "boat3", "boat4", "boat5"};

// The boats that sail when 1 to 5 leave, in the order they are moved.
constexpr std::array<const char*, 5> kSailing = {"1", "13", "135", "1345", "12345"};

class BoatWindow : public Exercise {
public:
    BoatWindow() : Exercise(kForm, kLayout, kConventions) {
        answerBox("output", matching::exactText, [this] { return 9.0 - m_leaveCount; });
        // The timer runs from loading on, also while the window is hidden;
        // once a sail is over its ticks do nothing until the next question.
        timer("Timer1")->onTick = [this] {
            if (m_sailing)
                sailBoats();
        };
    }

protected:
    // A window made wider (full screen) shows more sea on the left: boats
    // that had sailed out of the smaller window sail on out of this one.
    void resizeEvent(QResizeEvent* event) override {
        Exercise::resizeEvent(event);
        if (m_leaveCount > 0 && m_sailed >= kSailTicks)
            m_sailing = anySailingBoatShown();
    }

private:
    // The window is only hidden on leaving, so the boats' starting places
    // are taken once, when it is first made.
    void load() override {
        for (std::size_t k = 0; k < kBoats.size(); ++k)
            m_startLeft[k] = designRect(kBoats[k]).left();
        canvas().paintPicture(kFarBoat, kFarBoatLeft, kFarBoatTop);
    }

    void newQuestion() override {
        startQuestion();
        m_sailing = true;
        m_sailed = 0;
        for (std::size_t k = 0; k < kBoats.size(); ++k)
            moveControl(kBoats[k], m_startLeft[k], designRect(kBoats[k]).top());
        m_leaveCount = services().random->draw(5, 1);
        setCaption("Label1", QStringLiteral("原来有9只船，开走了%1只船，还剩几只船？").arg(m_leaveCount));
    }

    void sailBoats() {
        for (const char* name : movers(kBoats, kSailing, m_leaveCount)) {
            const QRect at = designRect(name);
            moveControl(name, at.left() - kBoatStep, at.top());
        }
        ++m_sailed;
        m_sailing = m_sailed < kSailTicks || anySailingBoatShown();
    }

    // Whether some boat that sails still shows more than a pixel of itself
    // in the window.
    bool anySailingBoatShown() const {
        // The layout is centred in the window at one scale.
        const double margin = std::max(0.0, (width() - designSize().width() * scale()) / 2.0);
        for (const char* name : movers(kBoats, kSailing, m_leaveCount)) {
            const int drawnRight = designRect(name).left() + kBoatWidth - kBoatEmptyRight;
            if (margin + drawnRight * scale() / twips::kPerPixel > 1.0)
                return true;
        }
        return false;
    }

    std::array<int, 5> m_startLeft{};
    int m_leaveCount = 0;
    bool m_sailing = false;
    int m_sailed = 0;  // steps sailed since the question was posed
};

// `boat`: boats sail away; how many are left?
const WindowRegistration kWindows{
    {.name = "boat", .make = &makeForm<BoatWindow>, .menu = "surplus", .button = "Command1", .caption = "剩几只船", .onExit = OnExit::Hide},
};

}  // namespace
