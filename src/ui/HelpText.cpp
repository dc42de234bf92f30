/*
 * Supplies the help panel's Swedish text as a newly built list, broken into lines by hand, with
 * empty strings as the blank lines between paragraphs.
 */
#include "ui/HelpText.h"

namespace kvintra {

// Entries are display lines, not sentences, so rewording one can mean rebreaking its neighbours.
// Entering 0 leaves a match out because a pick with no chance adds nothing to the number correct.
QStringList HelpTextLines() {
    // The last example adds two signs' chances because only one can occur: 45 and 30 percent are
    // entered as 75.
    return {
        QStringLiteral("Med programmet kan du göra en hel del "),
        QStringLiteral("beräkningar om du kan uppskatta lagens "),
        QStringLiteral("vinstchanser."),
        QString(),
        QStringLiteral("Exempel 1 "),
        QStringLiteral("Hur många rätt blir det på enkelraden?"),
        QStringLiteral("Ändra de förinställda sannolikheterna till "),
        QStringLiteral("dina siffror och klicka på beräkna."),
        QString(),
        QStringLiteral("Sannolikheterna anges i procent, heltal "),
        QStringLiteral("0-100."),
        QString(),
        QStringLiteral("Supertotokupongen kan ha 14 matcher."),
        QStringLiteral("För stryktipset anger du 0 i match nr 14."),
        QString(),
        QStringLiteral("Exempel 2"),
        QStringLiteral("Hur många vinner av de 5 största "),
        QStringLiteral("favoriterna?"),
        QStringLiteral("Skriv in sannolikheterna för dem och 0 "),
        QStringLiteral("för övriga matcher."),
        QString(),
        QStringLiteral("Exempel 3"),
        QStringLiteral("Du har satt ett villkor i Korvalo."),
        QStringLiteral("Hur många av dessa tipstecken går in?"),
        QStringLiteral("Skriv in sannolikheterna för matcherna "),
        QStringLiteral("i villkoret och ange 0 för övriga matcher."),
        QStringLiteral("Om du har en halvgardering i villkoret "),
        QStringLiteral("räknar du ihop sannolikheterna för båda "),
        QStringLiteral("tecknen."),
    };
}

}  // namespace kvintra
