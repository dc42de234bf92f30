/*
 * Holds the help text as fixed lines and decides, for a layout that flows the text, where a line
 * break may be dropped. The window's description joins the same lines with newlines for the help
 * panel.
 */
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

bool HelpLineContinues(std::size_t line) {
    const auto& lines = HelpTextLines();
    // False for the last line and for an index past it, so reading lines[line + 1] below stays in
    // range.
    if (line + 1 >= lines.size() || !lines[line].ends_with(' ')) return false;
    // A sentence begins with a capital: A–Z, Å, Ä or Ö.
    const std::string_view next = lines[line + 1];
    // "Exempel 1 " is followed by "Hur", so it stays apart; the line before "0-100." goes on, as a
    // digit is no capital. Å, Ä and Ö are compared as prefixes because each takes two bytes in
    // UTF-8.
    const bool capital = (!next.empty() && next[0] >= 'A' && next[0] <= 'Z') ||
                         next.starts_with("\u00C5") || next.starts_with("\u00C4") ||
                         next.starts_with("\u00D6");
    return !capital;
}

}  // namespace kvintra::form
