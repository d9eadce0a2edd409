// The start screen `mathfirst`: the gourd, the falling leaves and the
// welcome text that leads on to the main menu.
#include "assets/art/animations.h"
#include "exercise/style.h"
#include "platform/form.h"
#include "platform/formmanager.h"
#include "questions/programfiles.h"
#include "platform/windowlist.h"

namespace {

constexpr FormRow kMathfirst{"mathfirst", "小学生学习辅导软件", 5835, 4860, 0x00004000, "mathfirst.background"};
constexpr ControlRow kMathfirstLayout[] = {
    {.name = "Gif1", .kind = Kind::Animation, .left = 0, .top = 0, .width = 570, .height = 885},
    {.name = "Flash1", .kind = Kind::Animation, .left = 5280, .top = -120, .width = 615, .height = 5055},
    {.name = "Label2", .kind = Kind::Label, .left = 1200, .top = 2520, .width = 3495, .height = 975,
     .font = {typeface::Song18}, .fore = 0x00FF80FF,
     .style = style::Transparent | style::Center | style::Clickable | style::Outlined},
    {.name = "Label3", .kind = Kind::Label, .caption = "退出", .left = 120, .top = 4440, .width = 735, .height = 375,
     .font = typeface::Song14, .fore = 0x0000FF00,
     .style = style::Transparent | style::Center | style::Clickable},
};

class StartScreen : public Form {
public:
    StartScreen() : Form(kMathfirst, kMathfirstLayout) {
        onClick("Label2", [this] {
            manager()->unload(formName());
            manager()->show("mathmain");
        });
        onClick("Label3", [this] { manager()->end(); });
        onTitleBarClose = [this] { manager()->end(); };
    }

    void activate() override {
        play("Gif1", QStringLiteral("hulu.gif"), art::swingingGourd());
        // The falling leaves play from an animated picture beside the program.
        play("Flash1", QStringLiteral("leaf1.gif"), art::fallingLeaves());
        setCaption("Label2", "欢迎使用");
    }

private:
    // Plays the animated picture `file` in `control`. The program's own file
    // has its frames painted afresh at the window's scale by the painter it
    // was made with, so they stay crisp on any screen; a teacher's own file
    // in the user's folder is played as it is, scaled smoothly.
    void play(const char* control, const QString& file, const FramePainter& painter) {
        const QString path = programfiles::path(file);
        const bool teachers = path.startsWith(programfiles::userFolder() + QLatin1Char('/'));
        animation(control)->setFile(path, teachers ? nullptr : &painter);
    }
};

const WindowRegistration kWindows{
    {.name = "mathfirst", .make = &makeForm<StartScreen>},
};

}  // namespace
