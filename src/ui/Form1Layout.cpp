/*
 * Computes names, texts and pixel rectangles for the window's labels, fields and grid lines as
 * plain values, creating no widgets. Both tables share one row pitch, so a row's top is a fixed
 * base plus an offset, while headers, totals and grid lines are literal coordinates. Those
 * literals do not follow the pitch, so changing it means moving them too.
 */
#include "ui/Form1Layout.h"

namespace kvintra::layout {
namespace {

constexpr int kRowPitch = 20;
constexpr Qt::Alignment kRight = Qt::AlignRight;

// Row 13, the last match, gives 260: its field then spans 325 to 346, just above the grid line at
// 349.
int RowOffset(std::size_t row) {
    return kRowPitch * static_cast<int>(row);
}

}  // namespace

// The row indexes the array unchecked, so it must be below kMatches; row 7 gives Label21.
QString MatchLabelName(std::size_t row) {
    // Matches 1–7 are Label1–7, match 8 is Label21 and matches 9–14 are Label26–31.
    static const int numbers[kMatches] = {1, 2, 3, 4, 5, 6, 7, 21, 26, 27, 28, 29, 30, 31};
    return QStringLiteral("Label%1").arg(numbers[row]);
}

QString EditName(std::size_t row) {
    return QStringLiteral("Edit%1").arg(row + 1);
}

QString EditInitialText(std::size_t row) {
    // A thirteen-match coupon is the common case: the fourteenth match starts at 0 %.
    return row + 1 < kMatches ? QStringLiteral("50") : QStringLiteral("0");
}

LabelSpec MatchLabel(std::size_t row) {
    // From row 9 the number has two digits, as in "Match 10", and gets the wider box.
    const int width = row < 9 ? 38 : 44;
    return {MatchLabelName(row), QStringLiteral("Match %1").arg(row + 1),
            QRect(40, 67 + RowOffset(row), width, kTextHeight)};
}

QRect EditGeometry(std::size_t row) {
    return {109, 65 + RowOffset(row), 35, 21};
}

QString EditAccessibleName(std::size_t row) {
    return QStringLiteral("Match %1, sannolikhet i procent").arg(row + 1);
}

QString ResultAccessibleName(std::size_t correct) {
    return QStringLiteral("%1 rätt").arg(correct);
}

// Takes the number of correct picks, whereas ResultGeometry takes the row: LR13 goes with row 1.
QString ResultLabelName(std::size_t correct) {
    return QStringLiteral("LR%1").arg(correct);
}

// Row 7 gives 9 + 7, Label16; row 8 gives 32 + 8 - 8, Label32.
LabelSpec CountLabel(std::size_t row) {
    // 14 … 7 correct are Label9–16, 6 … 0 correct are Label32–38.
    const int number = row < 8 ? 9 + static_cast<int>(row) : 32 + static_cast<int>(row) - 8;
    // The subtraction is unsigned: row 14 gives 0, and a larger row would wrap round.
    return {QStringLiteral("Label%1").arg(number), QString::number(kMatches - row),
            QRect(212, 67 + RowOffset(row), 15, kTextHeight), kRight};
}

QRect ResultGeometry(std::size_t row) {
    return {248, 67 + RowOffset(row), 50, kTextHeight};
}

std::vector<LabelSpec> Headers() {
    return {
        {QStringLiteral("Label22"), QStringLiteral("Sannolikhet"), {100, 29, 55, 13}},
        {QStringLiteral("Label23"), QStringLiteral("[%]"), {117, 42, 19, 13}},
        {QStringLiteral("Label8"), QStringLiteral("Antal"), {208, 29, 25, 13}},
        {QStringLiteral("Label18"), QStringLiteral("rätt"), {212, 42, 18, 13}},
        {QStringLiteral("Label17"), QStringLiteral("Sannolikhet"), {255, 29, 55, 13}},
        {QStringLiteral("Label19"), QStringLiteral("[%]"), {272, 42, 19, 13}},
    };
}

LabelSpec SumLabel() {
    return {QStringLiteral("Label20"), QString(), {245, 368, 50, 13}, kRight};
}

LabelSpec MeanLabel() {
    return {QStringLiteral("LMv"), QString(), {231, 392, 67, 13}, kRight};
}

std::vector<LabelSpec> Credits() {
    return {
        {QStringLiteral("Label39"),
         QStringLiteral("Ett program från Brivena"),
         {410, 362, 117, 13}},
        {QStringLiteral("Label40"), QStringLiteral("www.brivena.se"), {428, 376, 79, 13}},
    };
}

// Each line is a rectangle one pixel thick, and lengths are chosen so that ends meet: Shape5
// covers y 25 to 385, where Shape7 lies.
std::vector<ShapeSpec> GridLines() {
    return {
        {QStringLiteral("Shape1"), {199, 25, 124, 1}},
        {QStringLiteral("Shape2"), {199, 59, 124, 1}},
        {QStringLiteral("Shape3"), {199, 363, 124, 1}},
        {QStringLiteral("Shape4"), {199, 26, 1, 338}},
        {QStringLiteral("Shape5"), {242, 25, 1, 361}},
        {QStringLiteral("Shape6"), {322, 26, 1, 360}},
        {QStringLiteral("Shape7"), {242, 385, 81, 1}},
        {QStringLiteral("Shape8"), {32, 59, 1, 291}},
        {QStringLiteral("Shape9"), {161, 25, 1, 325}},
        {QStringLiteral("Shape10"), {90, 25, 72, 1}},
        {QStringLiteral("Shape11"), {32, 349, 130, 1}},
        {QStringLiteral("Shape12"), {90, 25, 1, 325}},
        {QStringLiteral("Shape13"), {32, 59, 130, 1}},
    };
}

}  // namespace kvintra::layout
