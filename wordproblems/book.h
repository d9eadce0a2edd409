#pragma once

#include <QString>
#include <memory>

class Form;

// The bookcase holds five pictures of books, each standing for five books.
namespace books {

inline constexpr int kOnTheShelf = 25;
inline constexpr int kPerPicture = 5;

// The problem text once `taken` books are in the bag.
QString problemText(int taken);
// The one subtraction accepted for `taken` books, such as "25-10=15".
QString equation(int taken);

}  // namespace books
