/*
 * Checks each comparing window's title, or one named control's caption, against fixed UTF-8 texts.
 * One Harness serves the whole table: each window is opened the first time it appears and reused
 * after that.
 */
#include "harness.h"

// The fixed texts of the comparing windows, full-width and ASCII punctuation
// as each one has it.
TEST(ComparingTexts, TitlesAndCaptions) {
    struct Text {
        const char* window;
        const char* control;  // nullptr: the window's title
        const char* text;
    };
    const Text texts[] = {
        {"compare", nullptr, "比较大小"},
        {"compare", "Label1", "哪个数大？"},
        {"compare", "Label3", "或一样大？"},
        {"compare", "Command1", "下一题"},
        {"compare", "Command2", "退出"},
        {"comp3", nullptr, "3个数比较大小"},
        {"comp3", "Label1", "哪个数最大？"},
        {"contrast", nullptr, "比较哪个多?或一样多？"},
        {"contrast", "Label1", "哪个多？"},
        {"contrast", "Label4", "或一样多？"},
        {"contrast", "Label2", "多几个？"},
        {"contrast", "Command3", "帮助"},
        {"comp5", nullptr, "白蘑菇和黑蘑菇哪个少?"},
        {"comp5", "Label1", "哪个少？"},
        {"comp5", "Label4", "或一样多？"},
        {"comp5", "Label2", "少几个？"},
        {"comp6", nullptr, "多一些还是多得多?"},
        {"comp6", "Label10", "青椒比萝卜多一些？"},
        {"comp6", "Label20", "还是多得多？"},
        {"comp6", "Label3", "下一题"},
        {"comp6", "Label1", "帮助"},
        {"comp6", "Label4", "退出"},
    };
    Harness h;
    for (const Text& t : texts) {
        // Reuses a form that is already open, so each window is opened only once however many rows
        // name it.
        Form* w = h.form(t.window) ? h.form(t.window) : h.open(t.window);
        const QString shown = t.control ? h.text(w, t.control) : w->windowTitle();
        // On failure the message names the window and the control, or "title" when the row is
        // about the window's title.
        EXPECT_EQ(shown, QString::fromUtf8(t.text)) << t.window << " " << (t.control ? t.control : "title");
    }
}
