#pragma once
// Where everything in the window stands, in client pixels at 96 dpi, and what it says.
// The window code builds its controls from these tables; the tests read them too.

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>
#include <array>
#include <cstddef>
#include <vector>

#include "calc/Types.h"

namespace kvintra::layout {

inline constexpr QSize kClientSize{627, 414};
inline const QColor kCream{255, 251, 240};
inline const QString kTitle = QStringLiteral("Kvintra");

// The window's text height: every label's box is this high, and so is a line of help text.
inline constexpr int kTextHeight = 13;

inline constexpr std::size_t kMatches = kMatchCount;
inline constexpr std::size_t kResultRows = kOutcomeCount;  // row r shows 14 - r correct picks

struct LabelSpec {
    QString name;
    QString text;
    QRect geometry;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// Input table, row r = match r + 1.
QString MatchLabelName(std::size_t row);
QString EditName(std::size_t row);
QString EditInitialText(std::size_t row);
LabelSpec MatchLabel(std::size_t row);
QRect EditGeometry(std::size_t row);

// What a screen reader says for each field, result and figure.
QString EditAccessibleName(std::size_t row);        // "Match 3, sannolikhet i procent"
QString ResultAccessibleName(std::size_t correct);  // "13 rätt"
inline const QString kSumAccessibleName = QStringLiteral("Summa i procent");
inline const QString kMeanAccessibleName = QStringLiteral("Medelvärde, antal rätt");
inline const QString kMemoAccessibleName = QStringLiteral("Hjälp");

// Result table, row r = 14 - r correct picks.
QString ResultLabelName(std::size_t correct);  // "LR14" … "LR0"
LabelSpec CountLabel(std::size_t row);
QRect ResultGeometry(std::size_t row);

// The column headers of both tables.
std::vector<LabelSpec> Headers();

// The sum and mean labels under the result table, empty until the first calculation.
LabelSpec SumLabel();
LabelSpec MeanLabel();

// The credit labels under the help panel, in the credit font.
std::vector<LabelSpec> Credits();

struct ShapeSpec {
    QString name;
    QRect geometry;
};
std::vector<ShapeSpec> GridLines();

inline const QString kButtonName = QStringLiteral("Button1");
inline const QString kButtonText = QStringLiteral("Beräkna");
inline constexpr QRect kButtonGeometry{90, 362, 72, 28};

inline const QString kMemoName = QStringLiteral("Memo1");
inline constexpr QRect kMemoGeometry{366, 27, 227, 329};

}  // namespace kvintra::layout
