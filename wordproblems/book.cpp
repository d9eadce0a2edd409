/*
 * The `book` exercise, where the child drags book pictures from the bookcase into the bag and then
 * types the subtraction for the books left. The taken count starts at zero in newQuestion and
 * grows in putBookInBag. After each change the story is rebuilt by books::problemText. The answer
 * box is judged against books::equation for the count at the moment of answering. Pressing a book
 * starts its drag and remembers its name; a drag over the bag ends the drag, hides that book and
 * adds kPerPicture to the count.
 */
#include "wordproblems/book.h"

#include <array>

#include "exercise/exercise.h"
#include "exercise/matching.h"
#include "exercise/style.h"
#include "questions/numtext.h"
#include "platform/windowlist.h"

using numtext::plain;

namespace books {

QString problemText(int taken) {
    // With nothing taken yet there is no subtraction to pose, so the text asks the child to move
    // some books first.
    if (taken == 0)
        return QStringLiteral("请从书柜上拿一些书放到书包里");
    return "书柜里原来有" + plain(kOnTheShelf) + "本书，拿走了" + plain(taken) + "本，还剩几本书？";
}

QString equation(int taken) {
    // For two pictures in the bag, taken is 10 and the result is "25-10=15".
    return plain(kOnTheShelf) + '-' + plain(taken) + '=' + plain(kOnTheShelf - taken);
}

}  // namespace books

namespace {

constexpr FormRow kForm{"book", "列算式计算，书架上还剩几本书？", 6720, 6015};

// Each book picture is also the pointer while it is dragged.
constexpr ControlRow bookRow(const char* name, const char* picture, int left, int top) {
    return {.name = name, .kind = Kind::Image, .left = left, .top = top, .width = 480, .height = 480,
            .picture = picture, .dragIcon = picture};
}

constexpr auto kLayout = rows::joined({
    {.name = "Label1", .kind = Kind::Label, .left = 720, .top = 120, .width = 5175, .height = 1095,
     .font = typeface::Song22, .fore = palette::Blue,
     .style = style::Transparent | style::Center | style::WordWrap},
    rows::answerBox("output", 3240, 1440, 2415, 555, typeface::Sans24, palette::Blue, palette::ActiveBorder),
    {.name = "Image1", .kind = Kind::Image, .left = 720, .top = 1320, .width = 1710, .height = 3420,
     .picture = "book.case"},
    // The books stand in front of the bookcase, on its second and fourth shelves.
    bookRow("book1", "book.spines", 960, 1920),
    bookRow("book2", "book.spines", 1320, 1920),
    bookRow("book3", "book.spines2", 1680, 1920),
    bookRow("book4", "book.spines", 1440, 3000),
    bookRow("book5", "book.spines2", 1800, 3000),
    {.name = "bag", .kind = Kind::Image, .left = 4560, .top = 3000, .width = 1050, .height = 1230,
     .picture = "book.bag"},
    rows::feedbackLabel("Label2", 840, 5160, 4095, 975),
}, rows::buttonTrio({.left = 5520, .top = 4320, .width = 1095, .height = 375, .step = 600}),
   std::array{rows::soundPlayer()});

constexpr std::array kBooks{"book1", "book2", "book3", "book4", "book5"};

constexpr Conventions kConventions{
    // Every further Enter with the right equation counts again.
    .answerOpenFlag = false,
    .help = "Command3",
    .helpText = "用鼠标任意选取几本书，把书从书架上移到书包里，再在文本框里列算式计算",
};

class BookWindow : public Exercise {
public:
    BookWindow() : Exercise(kForm, kLayout, kConventions) {
        for (const char* name : kBooks)
            onMouseDown(name, [this, name](int, int, double, double) {
                // The bag's drag-over handler is not told which book is dragged, so the name
                // pressed last is kept for putBookInBag to hide.
                m_draggedBook = name;
                beginDrag(name);
            });
        // A book goes in as soon as it touches the bag.
        onDragOver("bag", [this](QWidget*, double, double, int) { putBookInBag(); });
        answerBox("output", [this](const QString& typed) {
            // Exactly one equation is accepted, built from the count when the answer is judged;
            // with no books moved it is "25-0=25".
            return matching::equationText(typed, {books::equation(m_booksTaken)});
        });
    }

private:
    void newQuestion() override {
        // The count is reset before the caption is set, so a new question opens with the request
        // to take books rather than a sum.
        m_booksTaken = 0;
        for (const char* name : kBooks)
            setShown(name, true);
        setCaption("Label1", books::problemText(m_booksTaken));
        startQuestion();
    }

    void putBookInBag() {
        endDrag();
        setShown(m_draggedBook, false);
        // The count rises by a whole picture, so it is always a multiple of five; all five
        // pictures in the bag give "25-25=0".
        m_booksTaken += books::kPerPicture;
        setCaption("Label1", books::problemText(m_booksTaken));
    }

    int m_booksTaken = 0;
    QString m_draggedBook;
    // The story stands above the bookcase, the box below it takes a sum.
    QString sentence() const override { return caption("Label1"); }
};

const WindowRegistration kWindows{
    {.name = "book", .make = &makeForm<BookWindow>, .menu = "surplus", .button = "Command5", .caption = "剩几本书"},
};

}  // namespace
