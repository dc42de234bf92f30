// The round trip a spreadsheet's user makes, with the spreadsheet itself (LibreOffice Calc,
// headless): a sheet of coupons with a header, a thirteen-match coupon whose fourteenth
// cell is empty, a bad row and cells formatted as percentages, saved as comma, semicolon
// and tab separated text, as UTF-8 with a byte-order mark and as UTF-16; kvintra-calc
// --batch answers each in a Swedish and an American locale; LibreOffice opens every answer
// file again, and every figure, sum and mean is a number equal to the pinned figure.

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "PinnedResults.h"
#include "RunProgram.h"
#include "calc/ComputeFigures.h"
#include "calc/RunCalculation.h"

namespace kvintra {
namespace {

namespace fs = std::filesystem;

// Used twice: the test asserts that this path exists before doing anything else, and Office starts
// it through RunProgram, which takes a path and does no search of PATH.
constexpr const char* kOffice = "/usr/bin/soffice";

// A cell as written to the sheet or read back from it. For Percent, `value` is the fraction and
// `text` the name of the cell style. Cells() never makes a Percent, so that kind belongs in
// Sheet::rows and not in Sheet::answers. Equality compares kind, value and text, the value
// exactly, with no tolerance.
struct Cell {
    enum Kind { Empty, Number, Percent, Text } kind = Empty;
    double value = 0;
    std::string text;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// GoogleTest finds this by its name and argument type and uses it to show the cells of rows that
// differ.
void PrintTo(const Cell& cell, std::ostream* os) {
    if (cell.kind == Cell::Text) *os << '"' << cell.text << '"';
    if (cell.kind == Cell::Number) *os << cell.value;
    if (cell.kind == Cell::Empty) *os << "(empty)";
}

using Row = std::vector<Cell>;

Cell Number(double value) {
    return {Cell::Number, value, {}};
}

Cell Text(std::string text) {
    return {Cell::Text, 0, std::move(text)};
}

// A shown figure ("20,95", "Mv = 6,5") as the number a sheet holds.
Cell Figure(std::string_view shown) {
    if (shown.starts_with(kMeanPrefix)) shown.remove_prefix(kMeanPrefix.size());
    std::string plain(shown);
    // std::from_chars knows only the point, whatever the locale, so a decimal comma is changed
    // first: "20,95" becomes 20.95. A value that already has a point, as in an office:value
    // attribute, passes unchanged. Expected and reopened figures both come through here, so equal
    // decimals give the very same double.
    for (char& c : plain) {
        if (c == ',') c = '.';
    }
    double value = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), value);
    return Number(value);
}

// The expected figures for a coupon whose answer is not taken from the pinned texts, calculated in
// this process. The percentages must be ones RunCalculation accepts: for a Rejection, std::get
// throws.
Row AnswerRow(const std::array<int, kMatchCount>& percentages) {
    FieldTexts texts;
    for (std::size_t i = 0; i < kMatchCount; ++i) texts[i] = std::to_string(percentages[i]);
    const auto outcome = RunCalculation(texts, ",");
    Row row;
    for (const std::string& text : std::get<ResultTexts>(outcome)) row.push_back(Figure(text));
    return row;
}

// The two lists run in parallel: answers[i] belongs to rows[i], headers included. A row added to
// one needs its partner in the other.
struct Sheet {
    std::vector<Row> rows;     // as the sheet holds them
    std::vector<Row> answers;  // as the answer file, opened again, must hold them
};

Sheet Coupons() {
    Sheet sheet;
    Row header, names;
    for (std::size_t m = 1; m <= kMatchCount; ++m)
        header.push_back(Text("Match " + std::to_string(m)));
    header.push_back(Text("Anteckning"));  // a fifteenth column: every row ends in a separator
    for (int correct = 14; correct >= 0; --correct)
        names.push_back(Text(std::to_string(correct) + " rätt [%]"));
    names.push_back(Text("Summa [%]"));
    names.push_back(Text("Medelvärde"));
    sheet.rows.push_back(header);
    sheet.answers.push_back(names);

    // `count` below kMatchCount leaves the last cells out altogether, as the thirteen-match row
    // needs.
    const auto numbers = [](const std::array<int, kMatchCount>& percentages, std::size_t count) {
        Row row;
        for (std::size_t i = 0; i < count; ++i) row.push_back(Number(percentages[i]));
        return row;
    };
    for (const test::PinnedCoupon& coupon : test::kPinnedCoupons) {
        sheet.rows.push_back(numbers(coupon.percentages, kMatchCount));
        Row answer;
        for (const std::string_view text : coupon.texts) answer.push_back(Figure(text));
        sheet.answers.push_back(answer);
    }
    // Stryktipset: thirteen matches, the fourteenth cell left empty.
    std::array<int, kMatchCount> thirteen = test::kPinnedCoupons[2].percentages;
    // The empty fourteenth cell must be answered like a 0, so the expected figures are calculated
    // with 0 in that place while the sheet's row gets just thirteen cells.
    thirteen.back() = 0;
    sheet.rows.push_back(numbers(test::kPinnedCoupons[2].percentages, kMatchCount - 1));
    sheet.answers.push_back(AnswerRow(thirteen));
    // Cells formatted as percentages, shown as "60%" and "52 %".
    const std::array<int, kMatchCount> shown = test::kPinnedCoupons[3].percentages;
    Row percent = numbers(shown, kMatchCount);
    // A percentage cell holds the fraction and its style makes the shown text: 60 is stored as 0.6
    // and P0 shows "60%"; P1 puts a space before the sign. The expected answer is still that of
    // the whole numbers.
    percent[0] = {Cell::Percent, shown[0] / 100.0, "P0"};
    percent[1] = {Cell::Percent, shown[1] / 100.0, "P1"};
    sheet.rows.push_back(percent);
    sheet.answers.push_back(AnswerRow(shown));
    // A bad row.
    Row bad = numbers(test::kDefaultCoupon.percentages, kMatchCount);
    bad[4] = Text("abc");
    // The bad row has to stay last: the test takes the row number it expects in the error message
    // from sheet.rows.size().
    sheet.rows.push_back(bad);
    sheet.answers.push_back({Text("Felaktig inmatning")});
    return sheet;
}

// Writes the rows as one flat OpenDocument file. Cell texts go in unescaped, so they must hold no
// "<" or "&". An Empty cell writes nothing, which would move later cells to the left; leave cells
// out at the end of a row only.
std::string Flat(const std::vector<Row>& rows) {
    std::string xml =
        R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
        R"(xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" )"
        R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" )"
        R"(xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0" )"
        R"(xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" office:version="1.2" )"
        R"(office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:automatic-styles>
<number:percentage-style style:name="N0"><number:number number:decimal-places="0" )"
        R"(number:min-integer-digits="1"/><number:text>%</number:text></number:percentage-style>
<number:percentage-style style:name="N1"><number:number number:decimal-places="0" )"
        R"(number:min-integer-digits="1"/><number:text> %</number:text></number:percentage-style>
<style:style style:name="P0" style:family="table-cell" style:data-style-name="N0"/>
<style:style style:name="P1" style:family="table-cell" style:data-style-name="N1"/>
</office:automatic-styles>
<office:body><office:spreadsheet><table:table table:name="Kuponger">
)";
    for (const Row& row : rows) {
        xml += "<table:table-row>";
        for (const Cell& cell : row) {
            if (cell.kind == Cell::Text) {
                xml += R"(<table:table-cell office:value-type="string"><text:p>)" + cell.text +
                       "</text:p></table:table-cell>";
            } else if (cell.kind == Cell::Number) {
                xml += R"(<table:table-cell office:value-type="float" office:value=")" +
                       std::to_string(cell.value) + R"("/>)";
            } else if (cell.kind == Cell::Percent) {
                xml += R"(<table:table-cell table:style-name=")" + cell.text +
                       R"(" office:value-type="percentage" office:value=")" +
                       std::to_string(cell.value) + R"("/>)";
            }
        }
        xml += "</table:table-row>\n";
    }
    return xml + "</table:table></office:spreadsheet></office:body></office:document>\n";
}

// The value of attribute `name` in `tag`, if it has one.
std::optional<std::string> Attribute(std::string_view tag, std::string_view name) {
    // The space in front and the =" behind make the whole name match: "office:value" does not stop
    // at "office:value-type".
    const std::string key = " " + std::string(name) + "=\"";
    const std::size_t at = tag.find(key);
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t begin = at + key.size();
    return std::string(tag.substr(begin, tag.find('"', begin) - begin));
}

// The first table of a flat OpenDocument spreadsheet, as rows of cells; empty cells at the
// ends of rows left out.
std::vector<Row> Cells(const std::string& xml) {
    std::vector<Row> rows;
    for (std::size_t at = xml.find("<table:table-row"); at != std::string::npos;
         at = xml.find("<table:table-row", at + 1)) {
        // Cells are looked for only up to this row's closing tag, so those of the next row are not
        // counted in.
        const std::size_t end = xml.find("</table:table-row>", at);
        const std::string_view row = std::string_view(xml).substr(at, end - at);
        Row cells;
        for (std::size_t c = row.find("<table:table-cell"); c != std::string_view::npos;
             c = row.find("<table:table-cell", c + 1)) {
            const std::string_view tag = row.substr(c, row.find('>', c) - c);
            // A run of equal neighbouring cells can be stored as one element with a repeat count.
            // A count of 3 pushes the cell three times below; without that, later figures would
            // land in the wrong columns.
            const int repeated =
                std::stoi(Attribute(tag, "table:number-columns-repeated").value_or("1"));
            Cell cell;
            // A cell with no value type stays Empty: a disengaged optional equals neither string.
            const auto type = Attribute(tag, "office:value-type");
            if (type == "float") {
                cell = Figure(*Attribute(tag, "office:value"));
            } else if (type == "string") {
                // 8 is the length of "<text:p>", so `p` is where the text starts.
                const std::size_t p = row.find("<text:p>", c) + 8;
                cell = Text(std::string(row.substr(p, row.find("</text:p>", p) - p)));
            } else if (type) {
                // Another type, such as a figure taken for a date, becomes a text like "(date)".
                // It then differs from the expected number, and the failure message shows the
                // type.
                cell = Text("(" + *type + ")");
            }
            for (int i = 0; i < repeated; ++i) cells.push_back(cell);
        }
        while (!cells.empty() && cells.back().kind == Cell::Empty) cells.pop_back();
        rows.push_back(cells);
    }
    return rows;
}

// Binary, so that a byte-order mark and the line ends arrive as they stand in the file.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// LibreOffice's text filter with its options: separator, quote, character set, first line,
// (column types), language.
std::string Filter(int separator, int characterSet, int language = 0) {
    // The separator is an int so that its code is written, not the character: Filter('\t', 76,
    // 1053) ends in ":9,34,76,1,,1053", where 34 is the double quote and the empty field the
    // column types. With language 0 the options end after the first line's number.
    std::string filter = "Text - txt - csv (StarCalc):" + std::to_string(separator) + ",34," +
                         std::to_string(characterSet) + ",1";
    if (language != 0) filter += ",," + std::to_string(language);
    return filter;
}

// Runs LibreOffice with a user profile inside the given folder, apart from the profile of whoever
// runs the test. The folder must last as long as conversions are made.
class Office {
public:
    explicit Office(fs::path folder) : folder_(std::move(folder)) {}

    // Converts `files` into `to` files in `out`, through the import filter `in` if given.
    void Convert(const std::vector<fs::path>& files, const std::string& to, const fs::path& out,
                 const std::string& in = {}) {
        std::vector<std::string> args = {
            "--headless", "--norestore",
            "-env:UserInstallation=file://" + (folder_ / "profile").string()};
        if (!in.empty()) args.push_back("--infilter=" + in);
        args.insert(args.end(), {"--convert-to", to, "--outdir", out.string()});
        for (const fs::path& file : files) args.push_back(file.string());
        // RunProgram returns when the process has ended, so the converted files can be read
        // straight after. Each is named after its source with the new extension: kuponger.fods
        // gives kuponger.csv.
        const test::Run run = test::RunProgram(kOffice, args);
        ASSERT_EQ(run.status, 0) << run.err;
    }

private:
    fs::path folder_;
};

TEST(Spreadsheet, LibreOfficeReadsEveryAnswerAsANumber) {
    ASSERT_TRUE(fs::exists(kOffice)) << "LibreOffice Calc is not installed (scripts/setup.sh)";
    const fs::path folder = test::Scratch();
    Office office(folder);
    const Sheet sheet = Coupons();
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // LibreOffice opens it.
    std::ofstream(folder / "kuponger.fods", std::ios::binary) << Flat(sheet.rows);

    // The sheet saved as its users save it.
    struct Saved {
        // Names both the export's folder and its file, so it must differ for each export.
        std::string name;
        int separator;
        int characterSet;  // 76: UTF-8; 65535: UTF-16 ("Unicode")
        bool byteOrderMark = false;
    };
    // The order matters: the checks after the loop take the semicolon export as files[1] and the
    // UTF-16 one as files[4].
    const Saved exports[] = {
        {"comma", ',', 76},     {"semicolon", ';', 76},
        {"tab", '\t', 76},      {"comma-bom", ',', 76, true},  // Excel's "CSV UTF-8"
        {"utf16", '\t', 65535},
    };
    std::vector<fs::path> files;
    for (const Saved& saved : exports) {
        // Each export needs a folder of its own, since every conversion writes the same name,
        // kuponger.csv.
        const fs::path out = folder / saved.name;
        office.Convert({folder / "kuponger.fods"},
                       "csv:" + Filter(saved.separator, saved.characterSet), out);
        std::string text = ReadFile(out / "kuponger.csv");
        // The mark is put in front here, by the test; the conversion itself is the same as for
        // "comma".
        if (saved.byteOrderMark) text = "\xEF\xBB\xBF" + text;
        files.push_back(folder / (saved.name + ".csv"));
        std::ofstream(files.back(), std::ios::binary) << text;
    }
    ASSERT_TRUE(ReadFile(files[4]).starts_with("\xFF\xFE")) << "not UTF-16";
    // Shows that percentage cells were saved as displayed, "52 %", and not as 0.52; otherwise the
    // test would not cover such cells.
    ASSERT_NE(ReadFile(files[1]).find(" %;"), std::string::npos) << "no percentage cell";

    struct Locale {
        std::string name;
        int language;  // LibreOffice's: 1053 Swedish, 1033 American English
    };
    for (const Locale& locale : {Locale{"sv_SE.UTF-8", 1053}, Locale{"en_US.UTF-8", 1033}}) {
        SCOPED_TRACE(locale.name);
        std::vector<fs::path> answers;
        for (const fs::path& file : files) {
            // The file is named as an argument and no --decimal is given; between the two rounds
            // only LC_ALL changes.
            const test::Run run = test::RunProgram(KVINTRA_CALC_PROGRAM, {"--batch", file.string()},
                                                   {}, {{"LC_ALL", locale.name}});
            // The bad row makes the status 1 although the other rows are answered.
            EXPECT_EQ(run.status, 1) << file;
            // No cell holds a line end, so the last row's line number equals the number of rows,
            // header included.
            EXPECT_NE(run.err.find(": rad " + std::to_string(sheet.rows.size())), std::string::npos)
                << run.err;
            // The locale is part of the name, which keeps the second round from overwriting the
            // first: "sv_SE.UTF-8-comma.tsv". stem() drops only the last extension, so the dot in
            // the locale does no harm.
            answers.push_back(folder / (locale.name + "-" + file.stem().string() + ".tsv"));
            std::ofstream(answers.back(), std::ios::binary) << run.out;
        }
        const fs::path opened = folder / ("opened-" + locale.name);
        // The answers are opened in the language of the locale they were written for, since that
        // decides whether "20,95" is read as a number. One call converts all the answers of a
        // locale.
        office.Convert(answers, "fods", opened, Filter('\t', 76, locale.language));
        for (const fs::path& answer : answers) {
            SCOPED_TRACE(answer.stem().string());
            const std::string xml = ReadFile(opened / (answer.stem().string() + ".fods"));
            // Compares every row at once, header and bad row included; a missing or additional row
            // fails too.
            EXPECT_EQ(Cells(xml), sheet.answers);
        }
    }
    // Reached only if no ASSERT in the test body has failed; after such a failure the folder and
    // its files remain.
    fs::remove_all(folder);
}

}  // namespace
}  // namespace kvintra
