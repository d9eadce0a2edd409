// Every text a child reads stands out from what lies behind it: measured from
// the pixels of the windows as they are shown, at the scale that fits a
// 1920x1080 screen and full screen on it.
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <optional>

#include "harness.h"
#include "platform/controls.h"
#include "platform/twips.h"
#include "shell/largestwindow.h"
#include "shell/navigation.h"
#include "shell/program.h"

namespace {

// The relative luminance of a colour and the contrast ratio of two, as the
// common rules for readable text work them out.
double luminance(QColor c) {
    auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The text's strokes are the pixels of its colour in `area`; what lies
// behind them is the colour met most often right round the strokes (within
// three pixels): the background, or the outline where the text has one. The
// contrast is that of the text's colour against the median luminance there.
// Nothing when too few pixels of the text's colour are found.
std::optional<double> measuredContrast(const QImage& image, QRect area, QColor text) {
    area &= image.rect();
    const int w = area.width(), h = area.height();
    std::vector<char> stroke(std::size_t(std::max(0, w * h)), 0);
    int strokes = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QColor c = image.pixelColor(area.left() + x, area.top() + y);
            if (std::max({std::abs(c.red() - text.red()), std::abs(c.green() - text.green()),
                          std::abs(c.blue() - text.blue())}) <= 24) {
                stroke[std::size_t(y * w + x)] = 1;
                ++strokes;
            }
        }
    if (strokes < 12)
        return std::nullopt;
    constexpr int kRing = 3;
    std::vector<double> around;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (stroke[std::size_t(y * w + x)])
                continue;
            bool near = false;
            for (int dy = -kRing; dy <= kRing && !near; ++dy)
                for (int dx = -kRing; dx <= kRing && !near; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    near = nx >= 0 && ny >= 0 && nx < w && ny < h && stroke[std::size_t(ny * w + nx)];
                }
            if (near)
                around.push_back(luminance(image.pixelColor(area.left() + x, area.top() + y)));
        }
    if (around.empty())
        return std::nullopt;
    std::nth_element(around.begin(), around.begin() + around.size() / 2, around.end());
    return ratio(luminance(text), around[around.size() / 2]);
}

// Large text (24 pixels and more) reads at 3:1, smaller text needs 4.5:1.
double needed(double pixelSize) { return pixelSize >= 24 ? 3.0 : 4.5; }

double pixelSize(const QFont& f) { return f.pixelSize() > 0 ? f.pixelSize() : QFontMetricsF(f).height(); }

// A text shown in a window: where it stands on the window, its colour and size.
struct ShownText {
    QString control;
    QString text;
    QRect area;
    QColor colour;
    double size;
};

// Every text a window shows: its labels, its frames' captions, its option
// buttons and what is printed on it and its picture boxes.
std::vector<ShownText> textsOf(Form* form) {
    std::vector<ShownText> texts;
    const QPoint origin = form->mapToGlobal(QPoint());
    auto areaOf = [&](QWidget* w) { return QRect(w->mapToGlobal(QPoint()) - origin, w->size()); };
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->objectName().isEmpty())
            continue;
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().trimmed().isEmpty())
            texts.push_back({w->objectName(), label->text(), areaOf(w), w->palette().color(QPalette::WindowText),
                             pixelSize(w->font())});
        else if (auto* frame = qobject_cast<QGroupBox*>(w); frame && !frame->title().isEmpty()) {
            QRect area = areaOf(w);
            area.setHeight(QFontMetrics(w->font()).height() + 4);
            texts.push_back({w->objectName(), frame->title(), area, w->palette().color(QPalette::WindowText),
                             pixelSize(w->font())});
        } else if (auto* option = qobject_cast<QRadioButton*>(w))
            texts.push_back({w->objectName(), option->text(), areaOf(w), w->palette().color(QPalette::WindowText),
                             pixelSize(w->font())});
        else if (auto* box = dynamic_cast<PictureBox*>(w)) {
            const double k = form->scale() / twips::kPerPixel;
            for (const DrawOp& op : box->canvas().ops()) {
                if (op.type != DrawOp::Type::Text || op.text.trimmed().isEmpty())
                    continue;
                const QFont f = fonts::font(op.font, form->scale());
                const QFontMetricsF m(f);
                const QRect area = QRectF(op.x1 * k, op.y1 * k, m.horizontalAdvance(op.text), m.height()).toAlignedRect();
                texts.push_back({w->objectName(), op.text.trimmed(), area.translated(areaOf(w).topLeft()), op.color,
                                 pixelSize(f)});
            }
        }
    }
    return texts;
}

QStringList everyWindow() {
    QStringList names{"mathfirst"};
    for (const MenuLink& link : menuLinks())
        if (!names.contains(QLatin1String(link.menu)))
            names << QString::fromUtf8(link.menu);
    for (const WindowRow& e : exercises())
        names << QString::fromUtf8(e.name);
    return names;
}

}  // namespace

// Every text every window shows as it opens, at the fitted scale and full
// screen.
TEST(Readability, EveryTextOfEveryWindowStandsOut) {
    Harness h;
    const double fitted = screenfit::fittedScale(QSize(1920, 1080), kLargestWindow);
    for (const bool full : {false, true}) {
        for (const QString& name : everyWindow()) {
            SCOPED_TRACE(QString("%1 %2").arg(name, full ? "full" : "fit").toStdString());
            h.forms.screen().setScale(fitted);
            Form* form = h.open(name);
            ASSERT_NE(form, nullptr);
            if (full)
                form->resize(1920, 1080);
            QCoreApplication::processEvents();
            const QImage image = form->grab().toImage();
            for (const ShownText& t : textsOf(form)) {
                const auto contrast = measuredContrast(image, t.area, t.colour);
                ASSERT_TRUE(contrast.has_value()) << t.control.toStdString();
                EXPECT_GE(*contrast, needed(t.size))
                    << t.control.toStdString() << " \"" << t.text.toStdString() << "\" " << t.colour.name().toStdString();
            }
            h.forms.hide(name);
        }
    }
}

namespace {

// The same drawing with its printed texts not outlined: what the texts
// looked like before they had outlines, for the table.
void withoutOutlines(Canvas& canvas) {
    const std::vector<DrawOp> ops = canvas.ops();
    canvas.cls();
    for (const DrawOp& op : ops) {
        if (op.type == DrawOp::Type::Text) {
            canvas.currentX = op.x1;
            canvas.currentY = op.y1;
            canvas.foreColor = op.color;
            canvas.font = op.font;
            canvas.outlinedText = false;
            canvas.print(op.text);
        } else if (op.type == DrawOp::Type::Circle) {
            canvas.fillSolid = op.fill.isValid();
            canvas.fillColor = op.fill;
            canvas.circle(op.x1, op.y1, op.radius, op.color, op.aspect);
        }
    }
}

void setOutlined(QWidget* w, bool on) {
    if (auto* label = dynamic_cast<Label*>(w))
        label->setOutlined(on);
    else if (auto* frame = dynamic_cast<Frame*>(w))
        frame->setOutlined(on);
}

}  // namespace

// The texts that were hard to read, each measured at the scale that fits a
// 1920x1080 screen and full screen on it; the table printed gives each with
// its outline and, for comparison, without it.
TEST(Readability, TheTextsThatWereHardToReadStandOut) {
    struct Case {
        const char* window;
        const char* control;
        const char* text;     // the text in the control, or printed on it
        const char* answer;   // typed into "output" first, to show the feedback
    };
    const Case cases[] = {
        {"abacus", "Label2", "十位", nullptr},
        {"abacus", "Label3", "个位", nullptr},
        {"comp3", "Picture1", nullptr, nullptr},
        {"comp3", "Picture2", nullptr, nullptr},
        {"comp3", "Picture3", nullptr, nullptr},
        {"comp4", "Label10", nullptr, nullptr},
        {"findnum", "Label10", nullptr, nullptr},
        {"math", "remind", "请选择加减乘除", nullptr},
        {"multiply", "Label2", "乘法口诀", nullptr},
        {"chufa", "Label2", "除法口诀", nullptr},
        {"paixu", "Label1", "从小到大排序", nullptr},
        {"math", "Frame1", "请选择", nullptr},
        {"math", "Frame2", "请选择", nullptr},
        {"boat", "Label2", "错了,重新输入!", "0"},
        {"mathfirst", "Label2", "欢迎使用", nullptr},
    };
    Harness h;
    const double fitted = screenfit::fittedScale(QSize(1920, 1080), kLargestWindow);
    std::printf("%-10s %-9s %-16s %-5s %8s %8s %6s\n", "window", "control", "text", "shown", "plain", "outlined",
                "needed");
    for (const bool full : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QString("%1 %2 %3").arg(c.window, c.control, full ? "full" : "fit").toStdString());
            h.forms.screen().setScale(fitted);
            h.random.script({0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
            Form* form = h.open(c.window);
            ASSERT_NE(form, nullptr);
            if (c.answer)
                h.answer(form, "output", c.answer);
            if (full)
                form->resize(1920, 1080);
            QCoreApplication::processEvents();
            std::vector<ShownText> found;
            for (const ShownText& t : textsOf(form))
                if (t.control == c.control)
                    found.push_back(t);
            ASSERT_EQ(found.size(), 1u);
            const ShownText& t = found.front();
            if (c.text) {
                EXPECT_EQ(t.text, QString(c.text));
            }
            const auto outlined = measuredContrast(form->grab().toImage(), t.area, t.colour);
            QWidget* control = form->control(c.control);
            setOutlined(control, false);
            if (auto* box = dynamic_cast<PictureBox*>(control))
                withoutOutlines(box->canvas());
            QCoreApplication::processEvents();
            const auto plain = measuredContrast(form->grab().toImage(), t.area, t.colour);
            setOutlined(control, true);
            ASSERT_TRUE(outlined.has_value());
            EXPECT_GE(*outlined, needed(t.size));
            std::printf("%-10s %-9s %-16s %-5s %8.2f %8.2f %6.1f\n", c.window, c.control, qPrintable(t.text.left(8)),
                        full ? "full" : "fit", plain.value_or(0), *outlined, needed(t.size));
            h.forms.unload(c.window);
        }
    }
}
