// The program's message box: its buttons in Chinese when Qt's translations
// are installed, its text in the program's face at its window's scale, and
// centred on that window.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTimer>

#include "harness.h"
#include "platform/services.h"

TEST(MessageBox, ItSpeaksChineseAtItsWindowsScaleCentredOnIt) {
    resetServices();
    const auto realBox = services().messageBox;
    Harness h;
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        h.forms.screen().setScale(scale);
        Form* win = h.open("math");
        win->move(120, 80);
        QStringList buttons;
        int textSize = 0, buttonSize = 0;
        QPoint boxCentre;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* b : box->buttons()) {
                buttons << b->text();
                buttonSize = b->font().pixelSize();
            }
            for (QLabel* label : box->findChildren<QLabel*>())
                if (label->text() == QString("先选择再计算"))
                    textSize = label->font().pixelSize();
            boxCentre = box->geometry().center();
            box->accept();
        });
        realBox(win, "先选择再计算", "帮助");
        // The window's own scale, which the screen may hold below the program's.
        const int expected = fonts::font(kMessageFace, win->scale()).pixelSize();
        EXPECT_GT(win->scale(), scale * 0.75);
        EXPECT_EQ(textSize, expected);
        EXPECT_EQ(buttonSize, expected);
        EXPECT_LE((boxCentre - win->geometry().center()).manhattanLength(), 4);
        ASSERT_EQ(buttons.size(), 1);
        if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_zh_CN.qm"))
            EXPECT_EQ(buttons.first(), QString("确定"));
        else
            EXPECT_EQ(buttons.first(), QString("OK"));  // without the translations it still works
        h.forms.hide("math");
    }
}
