#include "form/Form1Layout.h"

namespace kvintra::form {

const std::vector<std::string_view>& HelpTextLines() {
    static const std::vector<std::string_view> lines = {
        "Med programmet kan du göra en hel del ",
        "beräkningar om du kan uppskatta lagens ",
        "vinstchanser.",
        "",
        "Exempel 1 ",
        "Hur många rätt blir det på enkelraden?",
        "Ändra de förinställda sannolikheterna till ",
        "dina siffror och klicka på beräkna.",
        "",
        "Sannolikheterna anges i procent, heltal ",
        "0-100.",
        "",
        "Supertotokupongen kan ha 14 matcher.",
        "För stryktipset anger du 0 i match nr 14.",
        "",
        "Exempel 2",
        "Hur många vinner av de 5 största ",
        "favoriterna?",
        "Skriv in sannolikheterna för dem och 0 ",
        "för övriga matcher.",
        "",
        "Exempel 3",
        "Du har satt ett villkor i Korvalo.",
        "Hur många av dessa tipstecken går in?",
        "Skriv in sannolikheterna för matcherna ",
        "i villkoret och ange 0 för övriga matcher.",
        "Om du har en halvgardering i villkoret ",
        "räknar du ihop sannolikheterna för båda ",
        "tecknen.",
    };
    return lines;
}

}  // namespace kvintra::form
